/*
 * Defines the constructor and destructor out of line, because creating and deleting the owned JSON
 * node needs the complete type, which the header only forward-declares.
 */
#include "platform/content/Template.h"

#include <utility>

#include <nlohmann/json.hpp>

namespace rh {

Template::Template(std::string name, std::string file, std::string jsonPath, nlohmann::json node,
                   const TemplateLibrary& library)
    : name_(std::move(name)), file_(std::move(file)), jsonPath_(std::move(jsonPath)),
      node_(std::make_unique<const nlohmann::json>(std::move(node))), library_(&library) {}

Template::~Template() = default;

}  // namespace rh
