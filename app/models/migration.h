#pragma once
// Brings an open database file to the current schema version.
#include "app/models/schema.h"

namespace SQLite {
class Database;
}

namespace lumivanta {

// Version 0: creates every table. Any other version but the current one: upgrades step by step.
// The whole run, the version write included, is one transaction: a failure leaves the file as it
// was, at its old version, and passes on.
void migrateSchema(SQLite::Database &db, const DatabaseSchema &schema);

} // namespace lumivanta
