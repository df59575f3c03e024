#pragma once

#include <QString>

// The main window's texts as they stand when Work is pressed, untrimmed.
struct DamageInput {
    QString attackStat;
    QString level;
    QString basePower;
    QString defenseStat;
    QString moveType;
    QString attackerType1;
    QString attackerType2;
    QString defenderType1;
    QString defenderType2;
    // Optional: blank gives no poison damage.
    QString defenderHp;
    // The move picked or typed in the attack list, if any.
    QString moveName;
};
