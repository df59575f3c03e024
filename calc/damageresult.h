#pragma once

// Why a computation could not give damages; the window words each one.
enum class DamageError {
    None,
    AttackNotNumber,
    LevelNotNumber,
    BasePowerNotNumber,
    DefenseNotNumber,
    DefenseZero,
    HpNotNumber,
    NotFinite,
};

struct DamageResult {
    bool levelMissing = false;
    DamageError error = DamageError::None;
    double sameTypeBonus = 1.0;
    double typeFactor = 1.0;
    double normalDamage = 0.0;
    double criticalDamage = 0.0;
    bool overLimit = false;
    bool hpMissing = false;
    double poisonDamage = 0.0;
};
