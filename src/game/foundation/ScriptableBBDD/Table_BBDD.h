#pragma once

#include "game/Prelude.h"

namespace game {

/// Base of the built-in tables. A stored table's name tells its class.
struct Table_BBDD {
    std::string Table_Name;

    virtual ~Table_BBDD() = default;

    Table_BBDD& init(std::string table_Name) {
        Table_Name = std::move(table_Name);
        return *this;
    }

    virtual void Fields(Archive& ar) { RECORD_FIELDS(ar, Table_Name); }
};

}  // namespace game
