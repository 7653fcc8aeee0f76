#include "FuzzSupport.h"

namespace
{
void ignorer(QtMsgType, const QMessageLogContext &, const QString &) { }

// Before libFuzzer starts, so that no harness needs a set-up of its own for it.
[[maybe_unused]] const bool silencieux = [] {
    qInstallMessageHandler(ignorer);
    return true;
}();
} // namespace
