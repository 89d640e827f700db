/*
 * Bridges a pointer to a base record and the Fields() of the concrete type behind it. Register,
 * where both types are known, stores typed callbacks in a table belonging to the base.
 * WritePolymorphic then picks an entry by the object's runtime type and writes the stored name
 * ahead of the fields, while ReadPolymorphic picks one by that name, creates the object and fills
 * it. Both depend on registration having been done beforehand and report a type they cannot find
 * through Fail.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/storage/JsonRecordSerializer.h"

namespace rh {

/// The concrete record types that may stand behind a polymorphic field (std::unique_ptr<Base>),
/// by stored type name, so that the JSON reader can rebuild them without a switch over names.
///
/// An explicit object, handed to every read and write: there is no process-wide table. Each
/// concrete type is registered once per base it is held under, before the first save or load:
/// types.Register<HarvestCommandSaveData, CommandSaveData>(). Registering the same pair again
/// is harmless; a second type under an existing name is a programming error
/// (std::logic_error). Lookups do not change the registry, so a filled one may be shared.
class RecordTypes {
public:
    // One concrete type as seen through Base: the callbacks mention only Base, so entries for
    // different types fit in one vector.
    template <class Base>
    struct Entry {
        std::string name;
        std::type_index type;
        std::function<std::unique_ptr<Base>()> create;
        std::function<void(const Base&, JsonRecordSerializer::Writer&)> write;
        std::function<void(Base&, JsonRecordSerializer::Reader&)> read;
    };

    template <Record T, class Base>
    void Register() {
        static_assert(std::is_base_of_v<Base, T>, "a registered type derives from its base");
        // The virtual destructor also makes Base polymorphic, which typeid(record) in
        // WritePolymorphic needs to yield the concrete type.
        static_assert(std::has_virtual_destructor_v<Base>, "a polymorphic base needs a virtual destructor");
        static_assert(std::is_default_constructible_v<T>, "records are rebuilt from their default");
        // Duplicates are checked within this base's table only, so the same name may appear again
        // under another base.
        std::vector<Entry<Base>>& entries = TableOf<Base>().entries;
        for (const Entry<Base>& entry : entries) {
            if (entry.type == std::type_index(typeid(T))) {
                if (entry.name != T::kTypeName)
                    throw std::logic_error("record type registered under two names");
                return;
            }
            if (entry.name == T::kTypeName) {
                throw std::logic_error(std::string("two record types share the name ") + T::kTypeName);
            }
        }
        // Growing the vector can move its entries, so a pointer from FindByName or FindByType must
        // not be kept across a later Register for the same base.
        entries.push_back(Entry<Base>{
            T::kTypeName,
            std::type_index(typeid(T)),
            [] { return std::unique_ptr<Base>(std::make_unique<T>()); },
            [](const Base& record, JsonRecordSerializer::Writer& writer) {
                // The downcast is unchecked; it holds because WritePolymorphic chooses the entry
                // by the record's exact runtime type.
                detail::Mutable(static_cast<const T&>(record)).Fields(writer);
            },
            [](Base& record, JsonRecordSerializer::Reader& reader) {
                static_cast<T&>(record).Fields(reader);
            },
        });
    }

    template <class Base>
    const Entry<Base>* FindByName(std::string_view name) const {
        const Table<Base>* table = FindTable<Base>();
        if (table == nullptr) return nullptr;
        for (const Entry<Base>& entry : table->entries) {
            if (entry.name == name) return &entry;
        }
        return nullptr;
    }

    // Matches the exact type: an object of an unregistered class derived from a registered one
    // gives null.
    template <class Base>
    const Entry<Base>* FindByType(std::type_index type) const {
        const Table<Base>* table = FindTable<Base>();
        if (table == nullptr) return nullptr;
        for (const Entry<Base>& entry : table->entries) {
            if (entry.type == type) return &entry;
        }
        return nullptr;
    }

private:
    // Common base that lets tables of different Entry types share one map and be destroyed through
    // it.
    struct AnyTable {
        virtual ~AnyTable() = default;
    };
    template <class Base>
    struct Table : AnyTable {
        std::vector<Entry<Base>> entries;
    };

    template <class Base>
    Table<Base>& TableOf() {
        // For a new base, operator[] inserts a null slot, filled on the next line. The key fixes
        // the table's type, which makes the static_cast valid.
        std::unique_ptr<AnyTable>& slot = tables_[std::type_index(typeid(Base))];
        if (!slot) slot = std::make_unique<Table<Base>>();
        return static_cast<Table<Base>&>(*slot);
    }
    // Uses find instead of operator[], so looking up a base without registrations adds nothing and
    // returns null.
    template <class Base>
    const Table<Base>* FindTable() const {
        auto found = tables_.find(std::type_index(typeid(Base)));
        return found == tables_.end() ? nullptr : static_cast<const Table<Base>*>(found->second.get());
    }

    std::map<std::type_index, std::unique_ptr<AnyTable>> tables_;
};

namespace detail {

template <class Base>
void WritePolymorphic(JsonOutput& out, const Base& record, const RecordTypes& types, const JsonPath& path) {
    // For a HarvestCommandSaveData held as CommandSaveData, typeid gives the former while the
    // template argument selects the latter's table.
    const auto* entry = types.FindByType<Base>(std::type_index(typeid(record)));
    if (entry == nullptr) {
        JsonRecordSerializer::Fail(path, std::string("the record type ") + typeid(record).name() +
                                             " is not registered as a stored record type");
    }
    out += '{';
    JsonRecordSerializer::AppendString(out, JsonRecordSerializer::kTypeMember);
    out += ':';
    JsonRecordSerializer::AppendString(out, entry->name);
    JsonRecordSerializer::Writer writer(out, types, path, false);
    entry->write(record, writer);
    out += '}';
}

template <class Base>
std::unique_ptr<Base> ReadPolymorphic(const JsonRecordSerializer::Json& json, const RecordTypes& types,
                                      const JsonPath& path, int depth) {
    if (!json.is_object()) JsonRecordSerializer::WrongType(path, "an object", json);
    // The member is looked up by name, so it need not come first in the object, although
    // WritePolymorphic puts it there.
    auto typeMember = json.find(JsonRecordSerializer::kTypeMember);
    if (typeMember == json.end()) {
        JsonRecordSerializer::Fail(path, std::string("the member \"") + JsonRecordSerializer::kTypeMember +
                                             "\" naming the record type is missing");
    }
    if (!typeMember->is_string()) {
        JsonRecordSerializer::WrongType(JsonPath(path, JsonRecordSerializer::kTypeMember), "a text",
                                        *typeMember);
    }
    const std::string& name = typeMember->get_ref<const std::string&>();
    const auto* entry = types.FindByName<Base>(name);
    if (entry == nullptr) JsonRecordSerializer::Fail(path, "unknown record type \"" + name + "\"");
    // The same entry creates and reads the record, so the downcast inside read matches the object.
    // The unique_ptr frees it if reading throws.
    std::unique_ptr<Base> record = entry->create();
    JsonRecordSerializer::Reader reader(json, types, path, depth);
    entry->read(*record, reader);
    return record;
}

}  // namespace detail

// Defined here, where RecordTypes is complete.
template <Record T>
std::string JsonRecordSerializer::ToJson(const T& record) {
    // With an empty registry, a record holding a polymorphic object fails as unregistered; such
    // records need the overload that takes a RecordTypes.
    return ToJson(record, RecordTypes{});
}

template <Record T>
T JsonRecordSerializer::FromJson(std::string_view text) {
    return FromJson<T>(text, RecordTypes{});
}

}  // namespace rh
