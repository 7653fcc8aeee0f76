/*
 * Holds the fixed table of the five Windows choices, with the wording of the box that confirms
 * each. construire() fills it from two text builders, confirmation() and procedure(), except for
 * XP, whose text is written in place. tous() builds the table at its first call and keeps it; de()
 * reads one entry by its enum value.
 */
#include "ChoixSysteme.h"

#include "StyleBoite.h"

namespace
{
const QString Lf = QStringLiteral("\n");

// coupure stands between "sous" and the system's name: a space keeps them on one line (Vista), Lf
// puts the name on the next line (Windows 7).
QString confirmation(const QString &windows, const QString &coupure)
{
    return QStringLiteral("ATTENTION : Avez-vous suivi la procédure et relancé votre ordinateur avant de cliquer sur "
                          "ce bouton ? La fenêtre qui vous explique la procédure à suivre pour faire fonctionner ce "
                          "programme sous")
        + coupure + windows
        + QStringLiteral(" ne s'affiche qu'une seule fois. Si vous cliquez sur l'icone 'Valider', cela signifie que "
                         "vous avez suivi la procédure décrite, et que vous souhaitez maintenant lancer le logiciel. "
                         "Si un message d'erreur survient, cela indique que la procédure n'a pas été correctement "
                         "effectuée, et vous devrez recommencer.")
        + Lf + Lf + QStringLiteral("Souhaitez-vous continuer ?");
}

QString procedure(const QString &windows)
{
    const QStringList parties {
        QStringLiteral("TRES IMPORTANT, pour faire fonctionner le logiciel sous ") + windows
            + QStringLiteral(", appliquez ce qui suit :"),
        QStringLiteral("> Cliquez avec le bouton droit sur l'icône du logiciel sur le bureau (l'image de fond de "
                       "windows)."),
        QStringLiteral("> Dans le menu qui apparaît, cliquez sur [Propriété]."),
        QStringLiteral("> Cliquez sur l'onglet [Compatibilité]."),
        QStringLiteral("> Cochez IMPERATIVEMENT la case [Executer ce programme en tant qu'administrateur], auquel cas "
                       "des erreurs importantes apparaîtront."),
        QStringLiteral("> Cliquez ensuite sur [OK] pour valider."),
        QStringLiteral("> Relancez le logiciel."),
        QStringLiteral(
            "Une fois que vous aurez procédé à ces changements, veuillez revenir ici et cliquer sur [Oui] :"),
    };
    // The double Lf leaves a blank line between two instructions.
    return parties.join(Lf + Lf);
}

// The entries must stay in the order of the Systeme enum, because de() uses the enum value as an
// index: Windows8 is 3 and must be the fourth entry. The name recorded can differ from the one
// shown: "Windows 8" is stored, while its box speaks of "Windows 8/8.1".
QList<ChoixSysteme> construire()
{
    const QString avertissement = QStringLiteral("Avertissement");
    const QString information = QStringLiteral("Information");
    return {
        { ChoixSysteme::XP, QStringLiteral("Windows XP"), QStringLiteral("XP"), StyleBoite::QuestionAvertissement,
            avertissement,
            QStringLiteral("ATTENTION : Si vous utilisez Windows XP, aucune procédure n'est") + Lf
                + QStringLiteral("nécessaire pour faire fonctionner le logiciel, mais si vous utilisez") + Lf
                + QStringLiteral("Windows Vista, 7, 8 ou 10, vous devez cliquer sur les icônes appropriées.") + Lf + Lf
                + QStringLiteral("Veuillez confirmer que votre système est bien Windows XP :") },
        { ChoixSysteme::Vista, QStringLiteral("Windows Vista"), QStringLiteral("Vista"),
            StyleBoite::QuestionAvertissement, avertissement,
            confirmation(QStringLiteral("Windows Vista"), QStringLiteral(" ")) },
        { ChoixSysteme::Seven, QStringLiteral("Windows 7"), QStringLiteral("W7"), StyleBoite::QuestionAvertissement,
            avertissement, confirmation(QStringLiteral("Windows 7"), Lf) },
        { ChoixSysteme::Windows8, QStringLiteral("Windows 8"), QStringLiteral("W8"), StyleBoite::QuestionInformation,
            information, procedure(QStringLiteral("Windows 8/8.1")) },
        { ChoixSysteme::Windows10, QStringLiteral("Windows 10"), QStringLiteral("W10"), StyleBoite::QuestionInformation,
            information, procedure(QStringLiteral("Windows 10")) },
    };
}
} // namespace

const QList<ChoixSysteme> &ChoixSysteme::tous()
{
    // Built once, so the references given out by tous() and de() stay valid until the program
    // ends.
    static const QList<ChoixSysteme> t = construire();
    return t;
}

const ChoixSysteme &ChoixSysteme::de(Systeme s)
{
    return tous().at(int(s));
}

bool ChoixSysteme::guideEnCinqEtapes(const QString &code)
{
    // The comparison is case-sensitive: "W7", "xp" or an empty code all give false.
    return code == QLatin1String("XP") || code == QLatin1String("Vista");
}
