#pragma once

#include <QString>

// The main window's texts as they stand when Work is pressed, untrimmed.
struct DamageInput {
    QString attack;
    QString level;
    QString basepower;
    QString defense;
    QString attack1;
    QString poke1;
    QString poke12;
    QString poke2;
    QString poke22;
    QString DHP;
    QString c1;
};
