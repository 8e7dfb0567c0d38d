/*
 * Keeps named maps of numbers in memory and carries their changes to a file. Box::store() changes
 * the map and notes the key with its write rule; saving turns the noted keys into rows and clears
 * the notes only once the write has succeeded. The file is loaded at construction or, after a
 * failure, at the next save, and its rows are merged with what is still unsaved.
 */
#include "engine/box_store.h"

#include <algorithm>
#include <ostream>
#include <vector>

#include "engine/box_file.h"

namespace kestrune {

std::optional<Box::Value> Box::read(std::string_view key) const {
    const auto found = values_.find(key);
    return found != values_.end() ? std::optional(found->second) : std::nullopt;
}

void Box::store(std::string_view key, Value value, Write write) {
    const std::optional<Value> old = read(key);
    // With 5 stored, IfHigher turns away 3 and 5 but lets 8 through.
    if (old && (write == Write::IfAbsent || (write == Write::IfHigher && value <= *old))) return;
    // An equal value that is still unsaved goes on, since its rule may have to become bolder.
    if (old == value && !unsaved_.contains(key)) return;
    values_.insert_or_assign(std::string(key), value);
    Write& rule = unsaved_.emplace(key, write).first->second;
    // The boldest rule since the last save wins: after Always, a later IfHigher leaves it at
    // Always.
    rule = std::max(rule, write);
}

void Box::save() {
    if (!unsaved_.empty()) store_.save(*this);
}

BoxStore::BoxStore() = default;
BoxStore::~BoxStore() = default;

BoxStore::BoxStore(std::filesystem::path file, std::ostream& console)
    : path_(std::move(file)), console_(&console) {
    try {
        connect();
    } catch (const std::runtime_error& error) {
        report("cannot read " + path_.string() + " for now: " + error.what());
    }
}

Box& BoxStore::open(std::string_view name) {
    return boxes_.try_emplace(std::string(name), *this, std::string(name)).first->second;
}

void BoxStore::save(Box& box) {
    if (path_.empty()) return box.unsaved_.clear();
    try {
        // Must come before the rows are gathered, because loading can both add and remove unsaved
        // keys.
        if (!file_) connect();
        std::vector<BoxFile::Row> rows;
        for (const auto& [key, write] : box.unsaved_)
            rows.push_back({box.name_, key, box.values_.at(key), write});
        file_->write(rows);
        box.unsaved_.clear();
        lastTrouble_.clear();
    } catch (const std::runtime_error& error) {
        file_.reset();  // the next save starts afresh, and finds out then whether the file is damaged
        report("cannot save to " + path_.string() + ": " + error.what());
    }
}

void BoxStore::connect() {
    try {
        load();
    } catch (const BoxFile::Damaged& damage) {
        setDamagedFileAside(damage.what());
        // If this fails too, the error goes on to the caller, which reports it.
        load();
    }
}

/// Takes in what the file holds. Where that differs from an unsaved value, the value's rule decides.
void BoxStore::load() {
    auto file = std::make_unique<BoxFile>(path_);
    const std::vector<BoxFile::Row> rows = file->readAll();

    // Whatever the file turns out to lack has to be written again.
    for (auto& [name, box] : boxes_) {
        // emplace() leaves a key that is already unsaved with the rule it has.
        for (const auto& [key, value] : box.values_) box.unsaved_.emplace(key, Write::IfAbsent);
    }
    for (const BoxFile::Row& row : rows) {
        Box& box = open(row.box);
        if (const auto unsaved = box.unsaved_.find(row.key); unsaved != box.unsaved_.end()) {
            if (unsaved->second == Write::Always) continue;
            // 8 in memory against 5 in the file stays and remains unsaved; 5 against 8 gives way
            // to the file.
            if (unsaved->second == Write::IfHigher && box.values_.at(row.key) > row.value) continue;
            box.unsaved_.erase(unsaved);
        }
        box.values_.insert_or_assign(row.key, row.value);
    }
    file_ = std::move(file);
}

void BoxStore::setDamagedFileAside(std::string_view reason) {
    std::filesystem::path aside;
    // Counts up past names already taken, so an earlier damaged file is not overwritten.
    for (int number = 1; aside.empty() || exists(aside); ++number) {
        aside = path_.string() + ".damaged-" + std::to_string(number);
    }
    rename(path_, aside);
    report(path_.string() + " is damaged (" + std::string(reason) + "); it is kept as " + aside.string() +
           " and a new one is started with the defaults");
}

void BoxStore::report(const std::string& trouble) {
    // A level may save on every frame; once is enough to hear that it fails.
    if (trouble != lastTrouble_) *console_ << "kestrune: " << trouble << std::endl;
    lastTrouble_ = trouble;
}

}  // namespace kestrune
