/*
 * Turns terms into text of the current language and has registered labels refresh when that
 * language changes. Translate tries a memo, then Lookup, which searches the current language and
 * then the first one added; text holding a closing mark goes on through ApplyParameters. The memo
 * and the record of given warnings are filled from const methods, so calls from several threads
 * need a lock outside. Providers and labels are held as plain pointers and told apart by address,
 * so each must be removed before it is destroyed.
 */
#include "platform/i18n/LocalizationTable.h"

#include <algorithm>

#include "platform/i18n/LocalizedLabel.h"
#include "platform/i18n/ParameterProvider.h"
#include "platform/log/Log.h"

namespace rh {

namespace {
constexpr std::string_view kOpen = "{[";
constexpr std::string_view kClose = "]}";
}  // namespace

void LocalizationTable::AddLanguage(Language language, Terms terms) {
    auto it = std::find_if(languages_.begin(), languages_.end(),
                           [&](const Language& l) { return l.code == language.code; });
    if (it != languages_.end())
        it->name = language.name;
    else
        languages_.push_back(language);
    // Each code in languages_ gets its key here, and Clear empties both containers; Lookup relies
    // on this pairing when it calls at().
    terms_[language.code] = std::move(terms);
    if (current_.empty()) current_ = language.code;
    plain_.clear();
}

void LocalizationTable::Clear() {
    languages_.clear();
    terms_.clear();
    current_.clear();
    // With the record gone, a term still missing after a reload is logged again.
    warned_.clear();
    plain_.clear();
}

bool LocalizationTable::SetLanguage(std::string_view code) {
    if (!TermsOf(code)) return false;
    if (current_ == code) return true;
    current_ = std::string(code);
    // Must come before RetranslateAll: a label that calls Translate would otherwise get remembered
    // text of the previous language.
    plain_.clear();
    RetranslateAll();
    return true;
}

const LocalizationTable::Terms* LocalizationTable::TermsOf(std::string_view code) const {
    auto it = terms_.find(code);
    return it == terms_.end() ? nullptr : &it->second;
}

bool LocalizationTable::HasTranslation(std::string_view code, std::string_view term) const {
    const Terms* terms = TermsOf(code);
    return terms && terms->find(term) != terms->end();
}

void LocalizationTable::WarnOnce(const std::string& code, std::string_view term,
                                 std::string_view message) const {
    // emplace reports true only for a new pair, so a repeat logs nothing.
    if (warned_.emplace(code, std::string(term)).second) Log::Warning(message);
}

const std::string* LocalizationTable::Lookup(std::string_view term) const {
    if (const Terms* terms = TermsOf(current_)) {
        if (auto it = terms->find(term); it != terms->end()) return &it->second;
    }
    const std::string quoted = "\"" + std::string(term) + "\"";
    // When the fallback is itself the current language it has just been searched, so this step is
    // skipped.
    if (!languages_.empty() && languages_.front().code != current_) {
        const std::string& first = languages_.front().code;
        const Terms& terms = terms_.at(first);
        if (auto it = terms.find(term); it != terms.end()) {
            WarnOnce(current_, term, "No translation of " + quoted + " in " + current_ + "; using " + first);
            return &it->second;
        }
    }
    WarnOnce(current_, term,
             "Unknown localisation term " + quoted + (current_.empty() ? "" : " in " + current_));
    return nullptr;
}

std::string LocalizationTable::Translate(std::string_view term, const ParameterProvider* local) const {
    if (const auto known = plain_.find(term); known != plain_.end()) return known->second;
    const std::string* text = Lookup(term);
    // An unknown term shows as itself and is not kept: callers may pass any text, and the
    // memo stays within the table's terms.
    if (!text) return ApplyParameters(term, local);
    // Every parameter ends in kClose: a text without one is its own result, whatever the
    // providers say. Its (language, term) warning, if any, has been given by now.
    if (text->find(kClose) != std::string::npos) return ApplyParameters(*text, local);
    // Fallback text is remembered too, so later calls skip Lookup; a change to any language's
    // terms must therefore empty the memo.
    return plain_.emplace(std::string(term), *text).first->second;
}

std::string LocalizationTable::ApplyParameters(std::string_view text, const ParameterProvider* local) const {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t close = text.find(kClose, pos);
        if (close == std::string_view::npos) break;
        // The nearest opening before the closing: "{[a {[b]}" names b.
        const std::size_t open = text.rfind(kOpen, close);
        // An opening before pos belongs to a parameter already handled. In "{[a]}b]}" the second
        // closing is at 6 and pos is 5, but the nearest opening is at 0, so "b]}" is copied as
        // plain text.
        if (open == std::string_view::npos || open < pos) {
            out.append(text.substr(pos, close + kClose.size() - pos));
            pos = close + kClose.size();
            continue;
        }
        out.append(text.substr(pos, open - pos));
        // For "Hi {[name]}!" open is 3 and close is 9, giving 4 characters from 5. The length
        // cannot go below zero, and "{[]}" asks for an empty name.
        const std::string_view name = text.substr(open + kOpen.size(), close - open - kOpen.size());
        std::optional<std::string> value;
        if (local) value = local->GetParameterValue(name);
        // An empty string counts as an answer and ends the search; only nullopt passes the name
        // on.
        for (std::size_t i = 0; !value && i < providers_.size(); ++i)
            value = providers_[i]->GetParameterValue(name);
        if (value)
            out += *value;
        else
            out.append(text.substr(open, close + kClose.size() - open));
        pos = close + kClose.size();
    }
    if (pos < text.size()) out.append(text.substr(pos));
    return out;
}

bool LocalizationTable::AddParameterProvider(const ParameterProvider& provider) {
    if (std::find(providers_.begin(), providers_.end(), &provider) != providers_.end()) return false;
    providers_.push_back(&provider);
    return true;
}

bool LocalizationTable::RemoveParameterProvider(const ParameterProvider& provider) {
    return std::erase(providers_, &provider) != 0;
}

void LocalizationTable::Register(LocalizedLabel& label) {
    if (!IsRegistered(label)) labels_.push_back(&label);
}

void LocalizationTable::Unregister(LocalizedLabel& label) { std::erase(labels_, &label); }

bool LocalizationTable::IsRegistered(const LocalizedLabel& label) const {
    return std::find(labels_.begin(), labels_.end(), &label) != labels_.end();
}

void LocalizationTable::RetranslateAll() {
    // Iterates over a copy because Retranslate may change labels_; a label registered meanwhile
    // gets no call in this pass.
    const auto snapshot = labels_;
    for (LocalizedLabel* label : snapshot)
        if (IsRegistered(*label)) label->Retranslate();
}

}  // namespace rh
