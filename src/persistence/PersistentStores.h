#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/ProfileData.h"
#include "persistence/XorHash.h"
#include "platform/storage/FileStore.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/XmlRecordSerializer.h"

namespace rh {

class NativeAlert;
class SavedGames;

/// The stores of one installation besides the game save: the profile file in the data folder,
/// named records (with their location and version entries) in the key-value store, and the
/// cloud copy of the profile. The app makes one from the data folder it opens and provides it
/// in its engine's services; tests make one on a temporary folder.
///
/// The profile file holds the profile's XML text scrambled by XorHash, as UTF-8 bytes; it is
/// replaced atomically. Failures are reported by the result and one log warning with a fixed
/// prefix ("Unable to save profile: ...", "Unable to load profile: ..."); nothing here throws
/// except where noted (named-record serialisation and decoding reach the caller).
class PersistentStores {
public:
    /// profileFileName is also the name of the cloud saved game. cloud and alert may be null
    /// (no cloud saves; cloud errors only logged).
    PersistentStores(std::filesystem::path dataFolder, KeyValueStore& keyValues, SavedGames* cloud = nullptr,
                     NativeAlert* alert = nullptr, std::string profileFileName = "profile.sav");

    const FileStore& Files() const { return files_; }
    KeyValueStore& KeyValues() { return keyValues_; }
    const std::string& ProfileFileName() const { return profileFileName_; }
    std::filesystem::path ProfileSavePath() const { return files_.PathOf(profileFileName_); }
    /// Terms of the cloud alerts' captions (the scene's configuration); the alert translates.
    std::string msgCloudLoadedSuccess = "cloud_loaded_success";
    std::string msgCloudLoadError = "cloud_load_error";

    // --- the profile file ------------------------------------------------------------------------
    /// From now on the profile lives in memory only (runs that write nothing to the data folder:
    /// --no-save, --memory-store): ProfileSave keeps the record it would have written here and
    /// ProfileLocalLoad reads it back through the bytes the file would hold (encoded and decoded
    /// then, not at every save), so a run's progression (stars, unlocks) holds within
    /// the run; the profile file and the cloud copy are neither read nor written. Call it before
    /// the first load: the run starts with no profile.
    void KeepProfileInMemory();
    bool ProfileInMemory() const { return profileInMemory_; }

    /// Writes the profile file (in memory: keeps its bytes); unless localOnly, then hands the
    /// same bytes to CloudProfileSave.
    bool ProfileSave(const ProfileData& profileData, bool localOnly);
    /// Reads the profile file (in memory: the bytes last saved). Nothing there: false, no log
    /// line. Unreadable: false and "Unable to load profile: ...".
    bool ProfileLocalLoad(std::optional<ProfileData>& profileData);
    bool ProfileFileExists() const;
    /// Keeps a profile file that cannot be read under its set-aside name ("profile.sav.broken",
    /// numbered when taken) and returns that name; nothing when there is no file or the rename
    /// failed (logged): then the file must not be overwritten.
    std::optional<std::string> ProfileSetAside();

    /// The profile file's bytes for a record, and a record from them (what ProfileSave writes
    /// and ProfileLocalLoad reads). Throw on failure.
    static std::vector<std::uint8_t> ProfileEncode(const ProfileData& profileData);
    static ProfileData ProfileDecode(const std::vector<std::uint8_t>& bytes);

    // --- named records -----------------------------------------------------------------------------
    static constexpr std::string_view FILE_VERSION_SUFFIX = "_ver";

    /// Stores the record (scrambled XML, Base64) under fileName, its version under fileName +
    /// "_ver", lists it in the location entry and flushes the store. False, storing nothing,
    /// when a name is empty; false with "Unable to write record: ..." when the store cannot be
    /// written (the change stays pending for the next flush). A record that cannot be
    /// serialised throws and stores nothing.
    template <Record T>
    bool Write(const T& fileData, const std::string& locationFileName, const std::string& fileName,
               std::int32_t fileVersion);
    /// Reads a listed record into fileData (a default record first). False when a name is empty,
    /// the record is not listed or its text is empty. Decoding and parsing errors throw.
    template <Record T>
    bool Read(T& fileData, const std::string& locationFileName, const std::string& fileName) const;
    bool Exists(const std::string& locationFileName, const std::string& fileName) const;
    /// The stored version of a listed record, or -1.
    std::int32_t VersionCheck(const std::string& locationFileName, const std::string& fileName) const;
    /// Removes a listed record, its version and its line in the location entry; flushes.
    bool Delete(const std::string& locationFileName, const std::string& fileName);
    static bool IsValid(const std::string& locationFileName, const std::string& fileName);

    /// The location text split at every line feed, empty pieces kept.
    static std::vector<std::string> RetrieveNames(std::string_view locationFile);
    /// Each name followed by a line feed.
    static std::string GenerateLocationFile(const std::vector<std::string>& names);
    /// The location text with fileName appended, unchanged when it is already listed.
    static std::string AddNameToLocationFile(std::string_view locationFile, const std::string& fileName);

    // --- the cloud copy of the profile ---------------------------------------------------------------
    /// Whether cloud saves are set up (never while the profile is kept in memory).
    bool CanUseCloudSave() const;
    /// Writes the bytes to the cloud saved game; returns at once, logs the answer later.
    void CloudProfileSave(std::vector<std::uint8_t> data);
    using CloudLoadCallback = std::function<void(std::optional<ProfileData>)>;
    /// Fetches the cloud profile; callback is called once, later, with the record or nothing.
    /// A new load replaces a pending one's receiver.
    void CloudProfileLoad(CloudLoadCallback callback);

private:
    /// Flushes the key-value store; false with "Unable to <what>: ..." when it cannot be written.
    bool FlushStore(const char* what);
    bool Listed(const std::string& locationFileName, const std::string& fileName) const;
    /// Calls the pending receiver once (if any) and clears it.
    void CloudAnswer(std::optional<ProfileData> data);
    void CloudLoadFailed(const std::string& error);

    FileStore files_;
    KeyValueStore& keyValues_;
    SavedGames* cloud_;
    NativeAlert* alert_;
    std::string profileFileName_;
    CloudLoadCallback cloudLoadCallback_;
    bool profileInMemory_ = false;
    /// The profile last saved while it is kept in memory (encoded only when read back);
    /// nothing: no profile saved yet.
    std::optional<ProfileData> memoryProfile_;
};

template <Record T>
bool PersistentStores::Write(const T& fileData, const std::string& locationFileName, const std::string& fileName,
                             std::int32_t fileVersion) {
    if (!IsValid(locationFileName, fileName)) return false;
    const std::string location = AddNameToLocationFile(keyValues_.Get(locationFileName), fileName);
    const std::string text = XorHash::Encode(XmlRecordSerializer::ToXml(fileData));
    keyValues_.Set(locationFileName, location);
    keyValues_.Set(fileName, text);
    keyValues_.Set(fileName + std::string(FILE_VERSION_SUFFIX), std::to_string(fileVersion));
    return FlushStore("write record");
}

template <Record T>
bool PersistentStores::Read(T& fileData, const std::string& locationFileName, const std::string& fileName) const {
    fileData = T{};
    if (!IsValid(locationFileName, fileName) || !Listed(locationFileName, fileName)) return false;
    const std::string text = keyValues_.Get(fileName);
    if (text.empty()) return false;
    fileData = XmlRecordSerializer::FromXml<T>(XorHash::Decode(text));
    return true;
}

}  // namespace rh
