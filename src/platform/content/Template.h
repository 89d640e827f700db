#pragma once

#include <atomic>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace rh {

class TemplateLibrary;

/// A named object tree from content, kept as its JSON node; each Instantiate builds a fresh
/// copy from it. `File` and `JsonPath` say where it was written, for faults.
class Template {
public:
    Template(std::string name, std::string file, std::string jsonPath, nlohmann::json node,
             const TemplateLibrary& library);
    ~Template();
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;

    const std::string& Name() const { return name_; }
    const std::string& File() const { return file_; }
    const std::string& JsonPath() const { return jsonPath_; }
    const nlohmann::json& Node() const { return *node_; }
    const TemplateLibrary& Library() const { return *library_; }

private:
    friend class TemplateLibrary;

    std::string name_;
    std::string file_;
    std::string jsonPath_;
    std::unique_ptr<const nlohmann::json> node_;
    const TemplateLibrary* library_;
    /// The library's plan of this template once made (an opaque pointer its library owns and
    /// drops with its plans), so that a copy finds it without a lock or a lookup.
    mutable std::atomic<const void*> plan_{nullptr};
};

}  // namespace rh
