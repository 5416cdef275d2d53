#pragma once
// The obstacle kinds. The number is what layouts store and what keys the drop tables.

enum class E_BarrierType {
    Ice_Circle_Fragile = 0,
    /// The lunch box.
    Magic = 1,
    Juicer = 2,
    /// An ice shell with a fruit inside.
    Unshelled = 3,
    /// Has a pool of its own but no behaviour.
    BarrierItem_RedBag = 4,
};
