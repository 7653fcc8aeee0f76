#include "DemarrageRapide.h"

int main(int argc, char *argv[])
{
    // A second start on a large enough screen starts Lancement without any
    // toolkit; every other start is the window's, loaded only then.
    if (DemarrageRapide::essayer(argc, argv))
        return 0;
    return DemarrageRapide::fenetre(argc, argv);
}
