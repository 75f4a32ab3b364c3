/*
 * Chooses the storage by the text alone: a lower-case PostgreSQL URL prefix selects that database,
 * whatever else is a SQLite file path.
 */
#include "server/BackupStore.h"

#include "server/PostgresBackupStore.h"
#include "server/SqliteBackupStore.h"

bool BackupStore::isPostgresUrl(const std::string& where) {
    return where.starts_with("postgresql://") || where.starts_with("postgres://");
}

std::unique_ptr<BackupStore> BackupStore::open(const std::string& where) {
    if (isPostgresUrl(where)) return std::make_unique<PostgresBackupStore>(where);
    return std::make_unique<SqliteBackupStore>(where);
}
