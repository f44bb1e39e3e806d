// Collects what is wrong with the content. A Report is a cheap handle to one place in it, such as a map's trainer,
// and every line that it adds begins with that place.
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "data/DataSystem.h"

class Report {
public:
    explicit Report(std::vector<std::string>& lines) : lines(&lines) {}

    Report At(std::string_view kind, std::string_view id) const;
    void Fail(std::string_view problem) const;
    // Answers `holds`, so that the checks that depend on it can be skipped.
    bool Require(bool holds, std::string_view problem) const;

    // Runs `check` at this place. What it throws, such as an unreadable column, is one more line.
    template <class Check>
    void Run(Check check) const {
        try {
            check(*this);
        } catch (const std::exception& error) {
            Fail(error.what());
        }
    }

    template <class Record, class Check>
    void Each(std::string_view kind, const RecordTable<Record>& table, Check check) const {
        for (const auto& row : table) At(kind, row.first).Run([&](const Report& at) { check(at, *row.second); });
    }

    // The same for the entries of a map or realm, whose identifiers must differ.
    template <class Entry, class Check>
    void Each(std::string_view kind, const std::vector<Entry>& entries, Check check) const {
        std::set<std::string> seen;
        for (const Entry& entry : entries) {
            const Report place = At(kind, entry.ID);
            place.Require(seen.insert(entry.ID).second, "is defined twice");
            place.Run([&](const Report& at) { check(at, entry); });
        }
    }

    // Follow a reference; null, and a line, if it leads nowhere.
    template <class Record>
    const Record* Names(std::string_view kind, const RecordTable<Record>& table, const std::string& id) const {
        return Found(table.ValueOr(id, nullptr), kind, id);
    }
    template <class Entry>
    const Entry* Names(std::string_view kind, const std::vector<Entry>& entries, const std::string& id) const {
        const auto found = std::ranges::find(entries, id, &Entry::ID);
        return Found(found == entries.end() ? nullptr : &*found, kind, id);
    }

    // An identifier that players see, and that lists and keys are made of.
    void RequireDisplayID(const std::string& id) const;
    void RequirePicture(const engine::Sprite* picture, std::string_view field) const;
    void RequireTemplate(const std::string& path) const;

private:
    template <class T>
    const T* Found(const T* target, std::string_view kind, const std::string& id) const {
        if (!target) Fail(fmt::format("there is no {} \"{}\"", kind, id));
        return target;
    }

    std::vector<std::string>* lines;
    std::string place;
};
