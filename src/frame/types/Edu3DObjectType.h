// What a tapped hub object is: a character, an island's coin pile, an island or its vending
// machine. The hub's picking reads it from the object's tag.
#pragma once

enum class Edu3DObjectType {
    Character = 0,
    CollectCoin = 1,
    Island = 2,
    VendingMachine = 3,
};
