/*
 * Keeps the player's profile in a file, or in memory, with an optional cloud copy, and manages
 * named records in a key-value store. A profile goes through ProfileEncode to the file and, once
 * that is written, to the cloud; every load comes back through ProfileDecode. Named records are
 * tracked by a list, itself stored as a value with one name per line, and a record exists only if
 * its name is in that list. Cloud loads answer later through the single callback in
 * cloudLoadCallback_, with an empty result when there is no usable profile.
 */
#include "persistence/PersistentStores.h"

#include <charconv>
#include <stdexcept>

#include "platform/app/NativeAlert.h"
#include "platform/log/Log.h"
#include "platform/storage/SavedGames.h"
#include "platform/storage/SetAside.h"

namespace rh {

// Both cloud and alert may be null: without the first, cloud saves are skipped and cloud loads
// answer with nothing; without the second, load errors go to the log.
PersistentStores::PersistentStores(std::filesystem::path dataFolder, KeyValueStore& keyValues, SavedGames* cloud,
                                   NativeAlert* alert, std::string profileFileName)
    : files_(std::move(dataFolder)), keyValues_(keyValues), cloud_(cloud), alert_(alert),
      profileFileName_(std::move(profileFileName)) {}

// --- the profile file ------------------------------------------------------------------------------

std::vector<std::uint8_t> PersistentStores::ProfileEncode(const ProfileData& profileData) {
    return XorHash::EncodeBin(XmlRecordSerializer::ToXml(profileData));
}

ProfileData PersistentStores::ProfileDecode(const std::vector<std::uint8_t>& bytes) {
    ProfileData data = XmlRecordSerializer::FromXml<ProfileData>(XorHash::DecodeBin(bytes));
    // Done here so that profiles from the file, from memory and from the cloud are all normalised
    // alike.
    for (VillageSetProgress& progress : data.progressInfo) progress.Normalize();
    return data;
}

// From here on saves and loads leave the profile file alone, and CanUseCloudSave answers false, so
// the cloud copy is left alone too.
void PersistentStores::KeepProfileInMemory() { profileInMemory_ = true; }

namespace {

/// The profile record holds a text the profile file cannot carry (XmlRecordSerializer refuses a
/// NUL character): encoding it fails.
bool ProfileHasUnwritableText(const ProfileData& profileData) {
    // Searches for the character and not for the string "\0", which would be an empty text and be
    // found in every nickname.
    return profileData.Nick.find('\0') != std::string::npos;
}

}  // namespace

bool PersistentStores::ProfileSave(const ProfileData& profileData, bool localOnly) {
    std::vector<std::uint8_t> bytes;
    try {
        if (profileInMemory_) {
            // Only ProfileLocalLoad reads what is kept, so the record is kept and encoded there,
            // not at every save (one a game). A record that cannot be encoded fails here as it
            // always did: the encoder itself says why, and the profile kept stays the last good one.
            if (ProfileHasUnwritableText(profileData)) (void)ProfileEncode(profileData);
            memoryProfile_ = profileData;
            return true;
        }
        // Encoded in full before the file is touched, so a record that cannot be encoded leaves
        // the old profile file in place.
        bytes = ProfileEncode(profileData);
        files_.Write(profileFileName_, bytes);
    } catch (const std::exception& error) {
        Log::Warning(std::string("Unable to save profile: ") + error.what());
        return false;
    }
    // Reached only after the local write succeeded. The result speaks for the local file alone; a
    // cloud failure shows up later, in the log.
    if (!localOnly) CloudProfileSave(std::move(bytes));
    return true;
}

bool PersistentStores::ProfileLocalLoad(std::optional<ProfileData>& profileData) {
    // Emptied first, so that false always comes with no profile. False covers both a missing and
    // an unreadable one; ProfileFileExists tells them apart.
    profileData.reset();
    try {
        if (profileInMemory_) {
            if (!memoryProfile_) return false;
            // Through the bytes the file would hold, so that what is read back is what a profile
            // file gives (the decoder's normalisation, the text as XML carries it).
            profileData = ProfileDecode(ProfileEncode(*memoryProfile_));
            return true;
        }
        if (!files_.Exists(profileFileName_)) return false;
        profileData = ProfileDecode(files_.Read(profileFileName_));
        return true;
    } catch (const std::exception& error) {
        profileData.reset();
        Log::Warning(std::string("Unable to load profile: ") + error.what());
        return false;
    }
}

bool PersistentStores::ProfileFileExists() const {
    if (profileInMemory_) return memoryProfile_.has_value();
    try {
        return files_.Exists(profileFileName_);
    } catch (const std::exception& error) {
        Log::Warning(std::string("Unable to look for profile: ") + error.what());
        return false;
    }
}

std::optional<std::string> PersistentStores::ProfileSetAside() {
    // A profile kept in memory was saved by this run and is never set aside: without a name
    // the caller makes no new profile over it.
    if (profileInMemory_) return std::nullopt;
    try {
        if (!files_.Exists(profileFileName_)) return std::nullopt;
        // The caller gets the new file name, while the log line gives its full path. An empty
        // result means either that there was no file or that it could not be renamed.
        std::string aside = SetAside(files_, profileFileName_);
        Log::Warning("The profile file could not be read; it was kept as " + files_.PathOf(aside).string());
        return aside;
    } catch (const std::exception& error) {
        Log::Warning(std::string("Unable to set aside profile: ") + error.what());
        return std::nullopt;
    }
}

// --- named records -------------------------------------------------------------------------------

bool PersistentStores::IsValid(const std::string& locationFileName, const std::string& fileName) {
    return !locationFileName.empty() && !fileName.empty();
}

// Splits at each line feed and keeps empty pieces: "a\nb\n" gives "a", "b" and "", and an empty
// text gives one empty name. Callers have to allow for that last piece.
std::vector<std::string> PersistentStores::RetrieveNames(std::string_view locationFile) {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = locationFile.find('\n', start);
        if (end == std::string_view::npos) {
            names.emplace_back(locationFile.substr(start));
            return names;
        }
        names.emplace_back(locationFile.substr(start, end - start));
        start = end + 1;
    }
}

// Ends every name with a line feed, the last one included, because AddNameToLocationFile appends
// straight after the existing text.
std::string PersistentStores::GenerateLocationFile(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        text += name;
        text += '\n';
    }
    return text;
}

// Returns the new text and stores nothing. A name already listed leaves the text unchanged;
// otherwise "a\n" with "b" becomes "a\nb\n". A name must not contain a line feed, which would
// split it in two.
std::string PersistentStores::AddNameToLocationFile(std::string_view locationFile, const std::string& fileName) {
    for (const std::string& name : RetrieveNames(locationFile)) {
        if (name == fileName) return std::string(locationFile);
    }
    return std::string(locationFile) + fileName + '\n';
}

bool PersistentStores::Listed(const std::string& locationFileName, const std::string& fileName) const {
    for (const std::string& name : RetrieveNames(keyValues_.Get(locationFileName))) {
        if (name == fileName) return true;
    }
    return false;
}

// The validity check is needed for more than form: the empty piece after the last line feed would
// make an empty file name look listed.
bool PersistentStores::Exists(const std::string& locationFileName, const std::string& fileName) const {
    return IsValid(locationFileName, fileName) && Listed(locationFileName, fileName);
}

// Gives -1 for a record that is not listed, for version text that is not a plain number and for a
// store that throws.
std::int32_t PersistentStores::VersionCheck(const std::string& locationFileName, const std::string& fileName) const {
    try {
        if (!Exists(locationFileName, fileName)) return -1;
        const std::string text = keyValues_.Get(fileName + std::string(FILE_VERSION_SUFFIX));
        std::int32_t version = -1;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), version);
        // The whole text must be the number: "12" gives 12, while "12a", " 12" and a value too
        // large for 32 bits give -1.
        if (text.empty() || error != std::errc() || end != text.data() + text.size()) return -1;
        return version;
    } catch (const std::exception& error) {
        Log::Warning(std::string("Unable to check file version: ") + error.what());
        return -1;
    }
}

bool PersistentStores::Delete(const std::string& locationFileName, const std::string& fileName) {
    if (!Exists(locationFileName, fileName)) return false;
    std::vector<std::string> names = RetrieveNames(keyValues_.Get(locationFileName));
    // The split keeps the empty piece after the last line feed; regenerating would turn it
    // into a line of its own, so it is dropped with the removed name.
    if (!names.empty() && names.back().empty()) names.pop_back();
    std::erase(names, fileName);
    // The list goes first: once the name is out of it, Exists answers false, whatever is still
    // stored under the record's own keys.
    keyValues_.Set(locationFileName, GenerateLocationFile(names));
    keyValues_.Delete(fileName);
    keyValues_.Delete(fileName + std::string(FILE_VERSION_SUFFIX));
    // False can therefore also mean that the record was removed but the store could not be
    // flushed.
    return FlushStore("delete record");
}

// The argument completes the warning, so "delete record" is logged as "Unable to delete record:
// ..." and must be worded to fit.
bool PersistentStores::FlushStore(const char* what) {
    try {
        keyValues_.Flush();
        return true;
    } catch (const std::exception& error) {
        Log::Warning(std::string("Unable to ") + what + ": " + error.what());
        return false;
    }
}

// --- the cloud copy ----------------------------------------------------------------------------------

bool PersistentStores::CanUseCloudSave() const {
    return !profileInMemory_ && cloud_ != nullptr && cloud_->IsInitialized();
}

void PersistentStores::CloudProfileSave(std::vector<std::uint8_t> data) {
    if (!CanUseCloudSave()) return;
    // The callbacks capture this pointer and not the object, so a save still under way does not
    // depend on this PersistentStores; the cloud service itself has to last until they have run.
    SavedGames* cloud = cloud_;
    // The lambda is mutable so that the bytes can be moved on to Write; in a const one the same
    // std::move would copy them.
    cloud->Open(profileFileName_, [cloud, data = std::move(data)](std::optional<SavedGame> game,
                                                                  std::string error) mutable {
        if (!game) {
            Log::Warning("Couldn't write saved game data because it's failed to open with error: " + error);
            return;
        }
        cloud->Write(*game, std::move(data), [](std::string writeError) {
            if (writeError.empty()) Log::Info("Cloud saved ");
            else Log::Warning("Save game data failed with error: " + writeError);
        });
    });
}

void PersistentStores::CloudAnswer(std::optional<ProfileData> data) {
    // Taken out and cleared before the call, so that a callback may start another load: clearing
    // afterwards would wipe the callback that load has just stored. It also means each callback is
    // answered at most once.
    CloudLoadCallback callback = std::move(cloudLoadCallback_);
    cloudLoadCallback_ = nullptr;
    if (callback) callback(std::move(data));
}

// The caller receives the same empty answer as for a cloud without a profile; only the alert or
// the log tells that it was an error.
void PersistentStores::CloudLoadFailed(const std::string& error) {
    if (alert_) alert_->Show(msgCloudLoadError, error);
    else Log::Warning("Cloud profile load failed: " + error);
    CloudAnswer(std::nullopt);
}

void PersistentStores::CloudProfileLoad(CloudLoadCallback callback) {
    // Stored before the availability check, because CloudAnswer takes it from here. There is one
    // slot, so a load begun before the last one was answered replaces that one's callback. Without
    // a usable cloud the callback runs before this method returns.
    cloudLoadCallback_ = std::move(callback);
    if (!CanUseCloudSave()) {
        CloudAnswer(std::nullopt);
        return;
    }
    SavedGames* cloud = cloud_;
    try {
        // Unlike the save, these callbacks use this object, so it must still exist when the cloud
        // answers.
        cloud->Open(profileFileName_, [this, cloud](std::optional<SavedGame> game, std::string error) {
            if (!game) {
                CloudLoadFailed(error);
                return;
            }
            cloud->Read(*game, [this](std::vector<std::uint8_t> bytes, std::string readError) {
                if (!readError.empty()) {
                    CloudLoadFailed(readError);
                    return;
                }
                std::optional<ProfileData> data;
                // Empty bytes without an error mean there is no profile yet, which is answered
                // with nothing and no warning.
                if (!bytes.empty()) {
                    try {
                        data = ProfileDecode(bytes);
                    } catch (const std::exception& parseError) {
                        // Bytes that do not decode are only logged, with no alert, and data stays
                        // empty, so the caller goes on as if the cloud had no profile.
                        Log::Warning(std::string("The cloud profile cannot be read: ") + parseError.what());
                    }
                }
                CloudAnswer(std::move(data));
            });
        });
    } catch (const std::exception& error) {
        CloudLoadFailed(error.what());
    }
}

}  // namespace rh
