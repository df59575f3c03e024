#pragma once

#include <QString>

inline QString appTitle() { return QStringLiteral("Dovuzi Kestrin"); }
