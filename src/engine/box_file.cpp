#include "engine/box_file.h"

namespace kestrune {
namespace {

/// Long enough for another process to finish a save, short enough not to be felt in play.
constexpr int kBusyMilliseconds = 50;

constexpr const char* kCreate = R"(
    CREATE TABLE IF NOT EXISTS progress(
        box TEXT NOT NULL, key TEXT NOT NULL, value INTEGER NOT NULL, PRIMARY KEY (box, key)))";

// Parameters: box, key, value, whether to replace any value, whether to replace a lower one.
constexpr const char* kWrite = R"(
    INSERT INTO progress(box, key, value) VALUES (?1, ?2, ?3)
    ON CONFLICT (box, key) DO UPDATE SET value = ?3 WHERE ?4 OR (?5 AND value < ?3))";

std::string textAt(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    return {text, text + sqlite3_column_bytes(statement, column)};
}

}  // namespace

BoxFile::BoxFile(const std::filesystem::path& path) {
    // Absolute, because SQLite gives some relative names a meaning of their own.
    const std::filesystem::path file = absolute(path);
    create_directories(file.parent_path());
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    database_.reset(opened);
    if (result != SQLITE_OK) fail();
    sqlite3_busy_timeout(opened, kBusyMilliseconds);

    execute("PRAGMA synchronous = EXTRA");
    if (const Statement check = prepare("PRAGMA integrity_check(1)");
        !step(check) || textAt(check.get(), 0) != "ok") {
        throw Damaged("it fails the integrity check");
    }
    execute(kCreate);
    prepare(kWrite);  // fails for a table of the right name and the wrong form
}

std::vector<BoxFile::Row> BoxFile::readAll() {
    std::vector<Row> rows;
    const Statement select = prepare("SELECT box, key, value FROM progress");
    while (step(select)) {
        rows.push_back(
            {textAt(select.get(), 0), textAt(select.get(), 1), sqlite3_column_int64(select.get(), 2)});
    }
    return rows;
}

void BoxFile::write(std::span<const Row> rows) {
    execute("BEGIN IMMEDIATE");
    const Statement statement = prepare(kWrite);
    for (const Row& row : rows) {
        sqlite3_bind_text(statement.get(), 1, row.box.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(statement.get(), 2, row.key.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_int64(statement.get(), 3, row.value);
        sqlite3_bind_int(statement.get(), 4, row.write == Write::Always ? 1 : 0);
        sqlite3_bind_int(statement.get(), 5, row.write == Write::IfHigher ? 1 : 0);
        step(statement);
        sqlite3_reset(statement.get());
    }
    execute("COMMIT");
}

BoxFile::Statement BoxFile::prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr) != SQLITE_OK) fail();
    return Statement(statement);
}

bool BoxFile::step(const Statement& statement) {
    const int result = sqlite3_step(statement.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) fail();
    return result == SQLITE_ROW;
}

void BoxFile::execute(const char* sql) {
    step(prepare(sql));
}

void BoxFile::fail() {
    const int code = sqlite3_errcode(database_.get());
    const std::string message = sqlite3_errmsg(database_.get());
    // Our statements are sound, so a plain error means that they do not fit the file's tables.
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR) throw Damaged(message);
    throw std::runtime_error(message);
}

}  // namespace kestrune
