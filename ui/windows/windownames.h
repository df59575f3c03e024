#pragma once

#include <QString>

// The name every window goes by: its objectName, which the window directory and anyone driving
// the program from outside find it by.
namespace WindowNames {

inline QString splash() { return QStringLiteral("frmSplash"); }
inline QString main() { return QStringLiteral("FrmDamage"); }
inline QString accuracy() { return QStringLiteral("Acc"); }
inline QString criticalHit() { return QStringLiteral("CH"); }
inline QString trainerOne() { return QStringLiteral("Tab1"); }
inline QString trainerTwo() { return QStringLiteral("Tab2"); }
inline QString randomizer() { return QStringLiteral("Form1"); }
inline QString battle() { return QStringLiteral("Battle"); }

} // namespace WindowNames
