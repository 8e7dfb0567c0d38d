#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kestrune {

class BoxFile;
class BoxStore;

/// How a value meets the one that is there already, from the meekest to the boldest.
enum class Write { IfAbsent, IfHigher, Always };

/// A named map of whole numbers. A store holds at once for the running game, and on disk after save().
class Box {
public:
    using Value = std::int64_t;

    Box(BoxStore& store, std::string name) : store_(store), name_(std::move(name)) {}

    std::optional<Value> read(std::string_view key) const;
    void store(std::string_view key, Value value, Write write = Write::Always);
    /// One durable transaction; nothing at all if the box is unchanged. If it fails, the next one makes it
    /// up.
    void save();

    /// store(), then save().
    void keep(std::string_view key, Value value, Write write = Write::Always) {
        store(key, value, write);
        save();
    }

private:
    friend class BoxStore;

    BoxStore& store_;
    std::string name_;
    std::map<std::string, Value, std::less<>> values_;
    /// Each unsaved key keeps the rule it was stored by, and the file applies that rule again. So defaults
    /// that were made up while the file could not be read never replace the progress that it holds.
    std::map<std::string, Write, std::less<>> unsaved_;
};

/// The boxes of the game, kept in one file. No trouble with that file ever stops the game.
class BoxStore {
public:
    /// A store that forgets everything when it goes.
    BoxStore();
    /// Trouble is reported on `console`.
    BoxStore(std::filesystem::path file, std::ostream& console);
    ~BoxStore();

    /// Empty the first time. Valid as long as the store.
    Box& open(std::string_view name);

private:
    friend class Box;

    void save(Box& box);
    void connect();
    void load();
    void setDamagedFileAside(std::string_view reason);
    void report(const std::string& trouble);

    std::filesystem::path path_;
    std::ostream* console_ = nullptr;
    std::unique_ptr<BoxFile> file_;
    std::map<std::string, Box, std::less<>> boxes_;
    std::string lastTrouble_;
};

}  // namespace kestrune
