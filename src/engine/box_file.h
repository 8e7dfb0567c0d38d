#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/box_store.h"
#include "engine/handle.h"

namespace kestrune {

/// The SQLite file behind a BoxStore. Failures throw std::runtime_error; drop the object after one.
class BoxFile {
public:
    /// The file's content is at fault, so trying again later will not help.
    class Damaged : public std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    struct Row {
        std::string box;
        std::string key;
        Box::Value value;
        Write write = Write::Always;
    };

    /// Makes the file and its folder if need be, and checks the file.
    explicit BoxFile(const std::filesystem::path& path);

    std::vector<Row> readAll();
    /// All of the rows or none, and on disk when it returns.
    void write(std::span<const Row> rows);

private:
    using Statement = Handle<sqlite3_stmt, sqlite3_finalize>;

    Statement prepare(const char* sql);
    /// True if the statement has yielded a row.
    bool step(const Statement& statement);
    void execute(const char* sql);
    [[noreturn]] void fail();

    Handle<sqlite3, sqlite3_close> database_;
};

}  // namespace kestrune
