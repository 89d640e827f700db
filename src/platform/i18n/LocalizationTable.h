#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/i18n/Language.h"

namespace rh {

class LocalizedLabel;
class ParameterProvider;

/// Terms and their translations per language, the current language, the parameter
/// providers and the labels that follow language changes.
///
/// The first language added is the fallback: a term missing in the current language is
/// taken from it, and a term missing there too is shown as the term itself. Each missing
/// (language, term) pair is logged once, as a warning.
///
/// Parameters are written "{[" name "]}" in translations. Translate() replaces each with the
/// value of the first provider that knows the name (a per-call provider first, then the
/// registered ones in the order they were added); a name that no provider knows stays as
/// written, braces and all. Values are inserted as they are, not scanned for parameters again.
///
/// Translations without a parameter are pure for the current language and terms: the table
/// remembers them, and forgets them all when the language, the terms or the languages change.
class LocalizationTable {
public:
    using Terms = std::map<std::string, std::string, std::less<>>;

    /// Adds a language, or replaces the terms and name of the language with the same code
    /// (keeping its place in the list). The first language added becomes the current one.
    void AddLanguage(Language language, Terms terms);
    /// Removes every language; providers and labels stay registered.
    void Clear();

    const std::vector<Language>& Languages() const { return languages_; }
    /// The code of the current language; empty when no language is loaded.
    const std::string& CurrentLanguage() const { return current_; }
    /// Switches to the language of that code and re-translates every registered label when
    /// it changed. False, and nothing changes, for an unknown code.
    bool SetLanguage(std::string_view code);

    /// Whether the language of that code has its own translation of term.
    bool HasTranslation(std::string_view code, std::string_view term) const;
    /// The translation of term in the current language, with parameters replaced.
    std::string Translate(std::string_view term, const ParameterProvider* local = nullptr) const;
    /// text with every known "{[name]}" replaced by its value.
    std::string ApplyParameters(std::string_view text, const ParameterProvider* local = nullptr) const;

    /// False when the provider was already registered. The caller re-translates
    /// (RetranslateAll) if values that labels show may have changed.
    bool AddParameterProvider(const ParameterProvider& provider);
    bool RemoveParameterProvider(const ParameterProvider& provider);

    void Register(LocalizedLabel& label);
    void Unregister(LocalizedLabel& label);
    bool IsRegistered(const LocalizedLabel& label) const;
    /// Calls Retranslate on every registered label, in the order registered. A label may
    /// register or unregister labels meanwhile; one unregistered before its turn is skipped.
    void RetranslateAll();

    /// The terms of the language of that code, or nullptr for an unknown code (content checks
    /// compare languages through it).
    const Terms* TermsOf(std::string_view code) const;

private:
    void WarnOnce(const std::string& code, std::string_view term, std::string_view message) const;
    /// The translation of term before parameters are applied: its text in the current
    /// language, else in the fallback (warned once), else nullptr (warned once).
    const std::string* Lookup(std::string_view term) const;

    /// Hashes a view, so lookups take a view without making a string. Deliberately not
    /// noexcept: the standard library then keeps each key's hash in its node, and a lookup
    /// compares hashes before strings instead of hashing the keys it passes again.
    struct TermHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    std::vector<Language> languages_;
    std::map<std::string, Terms, std::less<>> terms_;
    std::string current_;
    std::vector<const ParameterProvider*> providers_;
    std::vector<LocalizedLabel*> labels_;
    mutable std::set<std::pair<std::string, std::string>, std::less<>> warned_;
    /// Term -> translation, for the translations in the current language that name no
    /// parameter (so no provider can change them). Emptied by every change of language or terms.
    mutable std::unordered_map<std::string, std::string, TermHash, std::equal_to<>> plain_;
};

}  // namespace rh
