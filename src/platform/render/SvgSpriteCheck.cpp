/*
 * Checks an SVG sprite without drawing it and returns the first problem found as text, or an empty
 * string. Problem deals with the file system and reads the bytes, then hands them to
 * ProblemOfText, which checks size, XML, root element and extent in that order.
 */
#include "platform/render/SvgSpriteCheck.h"

#include <charconv>
#include <cstring>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "platform/text/FloatChars.h"

namespace rh {

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

/// A length such as "128", "128px" or "12.5": its number, or a negative value when it is
/// absent, relative ("100%") or not a number.
double Length(const char* text) {
    std::string_view s = Trim(text);
    // A bare "px" keeps its suffix and so fails as a number below.
    if (s.size() > 2 && s.substr(s.size() - 2) == "px") s.remove_suffix(2);
    double v = -1.0;
    const auto [end, ec] = FloatFromChars(s.data(), s.data() + s.size(), v);
    // The whole text must be used up: "100%" stops at the percent sign and gives -1.
    if (s.empty() || ec != std::errc{} || end != s.data() + s.size()) return -1.0;
    return v;
}

/// A viewBox "min-x min-y width height" (spaces or commas) with a positive width and height.
bool ViewBoxHasExtent(const char* text) {
    std::string list(text);
    for (char& c : list)
        if (c == ',') c = ' ';
    std::istringstream in(list);
    double box[4] = {0, 0, 0, 0};
    for (double& v : box)
        if (!(in >> v)) return false;
    // A fifth entry makes the list invalid, so "0 0 10 10 5" is refused.
    std::string rest;
    if (in >> rest) return false;
    return box[2] > 0.0 && box[3] > 0.0 && box[2] < 1e9 && box[3] < 1e9;
}

// Drops a namespace prefix, so a root written as svg:svg is accepted like svg.
std::string_view LocalName(const char* name) {
    const char* colon = std::strrchr(name, ':');
    return colon ? std::string_view(colon + 1) : std::string_view(name);
}

}  // namespace

std::string SvgSpriteCheck::ProblemOfText(std::string_view text) {
    if (Trim(text).empty()) return "the file is empty";
    if (text.size() > kMaxFileBytes)
        return "the file is larger than " + std::to_string(kMaxFileBytes) + " bytes";
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size(), pugi::parse_default);
    if (!parsed)
        return std::string("broken SVG: ") + parsed.description() + " at byte " +
               std::to_string(parsed.offset);
    const pugi::xml_node root = doc.document_element();
    if (!root || LocalName(root.name()) != "svg")
        return std::string("not an SVG: the root element is <") + (root ? root.name() : "") + ">, not <svg>";
    // pugixml gives an empty string for an absent attribute, which Length turns into -1.
    const double w = Length(root.attribute("width").value());
    const double h = Length(root.attribute("height").value());
    // One bad dimension is enough to fall back on the viewBox: width "100%" with height "50"
    // passes only if the viewBox has an extent.
    const bool sized = w > 0.0 && h > 0.0 && w < 1e9 && h < 1e9;
    if (!sized && !ViewBoxHasExtent(root.attribute("viewBox").value()))
        return "the <svg> has no size: give it a positive width and height or a viewBox";
    return {};
}

std::string SvgSpriteCheck::Problem(const std::filesystem::path& file) {
    std::error_code ec;
    // With ec passed, these calls report errors through it instead of throwing; a failed lookup
    // here reads as missing.
    if (!std::filesystem::exists(file, ec)) return "the file is missing";
    if (!std::filesystem::is_regular_file(file, ec)) return "not a regular file";
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) return "cannot be read: " + ec.message();
    if (size > kMaxFileBytes) return "the file is larger than " + std::to_string(kMaxFileBytes) + " bytes";
    std::ifstream in(file, std::ios::binary);
    if (!in) return "cannot be read";
    std::stringstream text;
    text << in.rdbuf();
    return ProblemOfText(text.str());
}

}  // namespace rh
