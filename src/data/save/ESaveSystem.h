// Keeps the current save record in one encrypted file. Requests are merged: the record is copied once, at the end of
// the frame, so that it never holds half a purchase, and a worker writes the copy. Main thread only.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "data/save/SaveTask.h"

class ESaveSystem {
public:
    struct Settings {
        std::filesystem::path File;
        std::string Password;
    };

    static void Save() { SaveAsync(); }
    // The task tells whether the write that serves this request has finished, and how. When a write fails, the player
    // is told SaveFailed at the end of a frame, and not again until a later write has succeeded.
    static SaveTask SaveAsync();
    // A save the player asked for: the caller shows how it went, so a failure is not told a second time.
    static SaveTask SaveForPlayer();
    // Writes what has been requested now and waits for it. False if the latest write failed.
    static bool Drain();
    // For quitting and going to the background. Before the first Load there is nothing to keep, and nothing is written.
    static bool SaveAndDrain();

    // Installs the record in the file, if there is one. An unreadable file is set aside and the player is told; one
    // that can't be reached is left as it is, and the player is told SaveUnreachable.
    static void Load();
    // Installs a decrypted payload as Load would. Throws std::runtime_error, changing nothing, if it is unreadable.
    static void LoadPayload(std::string_view payload);
    // The current record as one line of JSON.
    static std::string RecordJson();

    // Single values, kept by type and key in an encrypted file beside the record's; include ESaveSystemValues.h.
    // An absent one reads as its type's default. Both work at once, and throw if that file cannot be used.
    template <class T>
    static T Load(const std::string& key);
    template <class T>
    static void Save(const std::string& key, const T& data);

    static Settings GetUserSeting();
    // Ends the worker once it has written what it was given, and lets go of the data folder.
    static void Reset();

    // The file's name in the data folder, and also its password. Read at first use, or after Reset.
    inline static std::string SaveFilePath = "gourdbd.saved";
    static constexpr const char* SaveFailed = "保存失败，请检查存储空间和文件权限后再试。";
    static constexpr const char* SaveUnreachable = "存档无法访问：它所在的位置找不到了。\n游戏会继续，但进度无法保存。";

private:
    // One entry of the values' file, as JSON.
    static std::optional<std::string> ReadValue(const std::string& entry);
    static void WriteValue(const std::string& entry, std::string_view json);
};
