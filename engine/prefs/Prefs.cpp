#include "engine/prefs/Prefs.h"

#include <algorithm>
#include <memory>
#include <type_traits>
#include <unordered_set>
#include <utility>

#include "engine/base/Log.h"
#include "engine/prefs/PrefsFile.h"
#include "engine/prefs/PrefsWriter.h"

namespace engine {
namespace {

struct Store {
    PrefMap values;                       // every value, current as of the last Set
    PrefMap frame;                        // this frame's writes, not yet handed to the writer
    std::unique_ptr<PrefsWriter> writer;  // null while in memory only
    std::unique_ptr<SaveLock> lock;       // held while this process owns the folder's store
    std::string path;
    std::string notSaving;                    // why an opened store has no file to write
    std::unordered_set<std::string> misread;  // keys already logged as read as the other kind

    // Touching the log first makes it outlive this store, whose destructor may still log.
    Store() { Log::History(); }
    // Process exit commits what is pending, as Close does.
    ~Store() { Shut(); }

    void Shut() {
        if (writer) writer->Submit(frame);
        writer.reset();  // commits everything submitted, then joins
        lock.reset();    // only once the last commit is in
        frame.clear();
        values.clear();
        path.clear();
        notSaving.clear();
        misread.clear();
    }
};

Store& PlayersStore() {
    static Store store;
    return store;
}

Store* scratch = nullptr;

Store& TheStore() {
    return scratch ? *scratch : PlayersStore();
}

void Set(const std::string& key, PrefValue value) {
    Store& s = TheStore();
    auto it = s.values.find(key);
    // Memory always holds the newest value queued or committed, so an equal value needs no
    // disk work: callers may set the same value every frame.
    if (it != s.values.end() && it->second == value) return;
    if (s.writer) s.frame.insert_or_assign(key, value);
    if (it != s.values.end()) {
        it->second = std::move(value);
    } else {
        s.values.emplace(key, std::move(value));
    }
}

// A stored value of the other kind reads as missing. That is said once per key, so the
// game's next write over it is no silent loss.
template <typename T>
const T* Find(const std::string& key) {
    Store& s = TheStore();
    auto it = s.values.find(key);
    if (it == s.values.end()) return nullptr;
    const T* value = std::get_if<T>(&it->second);
    if (!value && s.misread.insert(key).second)
        Log::Write("Prefs: '" + key + "' holds " +
                   (std::holds_alternative<int32_t>(it->second) ? "a number" : "text") +
                   " where the game reads " + (std::is_same_v<T, int32_t> ? "a number" : "text") +
                   "; the game's default is used, and its next write replaces the value");
    return value;
}

std::string WithSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

}  // namespace

void Prefs::Open(const std::string& folder) {
    Close();
    Store& s = TheStore();
    OpenedPrefsFile opened = OpenPrefsFile(WithSlash(folder));
    s.values = std::move(opened.values);
    s.lock = std::move(opened.lock);
    s.notSaving = std::move(opened.notSaving);
    if (opened.db) {
        s.path = std::move(opened.path);
        s.writer = std::make_unique<PrefsWriter>(std::move(opened.db), s.path);
    }
}

void Prefs::Close() {
    TheStore().Shut();
}

int32_t Prefs::GetInt(const std::string& key, int32_t defaultValue) {
    const int32_t* value = Find<int32_t>(key);
    return value ? *value : defaultValue;
}

void Prefs::SetInt(const std::string& key, int32_t value) {
    Set(key, value);
}

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : defaultValue;
}

void Prefs::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

bool Prefs::HasKey(const std::string& key) {
    return TheStore().values.count(key) > 0;
}

std::vector<std::pair<std::string, PrefValue>> Prefs::Entries() {
    const PrefMap& values = TheStore().values;
    std::vector<std::pair<std::string, PrefValue>> entries(values.begin(), values.end());
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    return entries;
}

void Prefs::BeginScratch(const std::vector<std::pair<std::string, PrefValue>>& values) {
    EndScratch();
    EndFrame();  // the player's writes so far still go to the player's file
    static Store scratchStore;
    scratchStore.Shut();
    for (const auto& [key, value] : values) scratchStore.values.insert_or_assign(key, value);
    scratch = &scratchStore;
}

void Prefs::EndScratch() {
    if (!scratch) return;
    scratch->Shut();
    scratch = nullptr;
}

bool Prefs::InScratch() {
    return scratch != nullptr;
}

void Prefs::EndFrame() {
    Store& s = TheStore();
    if (s.writer) s.writer->Submit(s.frame);
}

void Prefs::Flush() {
    EndFrame();
    if (Store& s = TheStore(); s.writer) s.writer->WaitCommitted();
}

bool Prefs::IsPersistent() {
    const Store& s = TheStore();
    return s.writer && !s.writer->Failed();
}

std::string Prefs::NotSavingReason() {
    const Store& s = TheStore();
    if (!s.notSaving.empty()) return s.notSaving;
    return s.writer ? s.writer->FailureReason() : std::string();
}

std::string Prefs::FilePath() {
    return IsPersistent() ? TheStore().path : std::string();
}

}  // namespace engine
