#pragma once
// The template a class is built from: `static constexpr UseTemplate useTemplate{...}`
// in the class, which its subclasses inherit unless they name their own. The path is
// relative to the resources, without extension ("Popups/ErrorPopup"); the further
// paths name variants carrying the same class and are informative only.

#include <string_view>

namespace Core::UI {

struct UseTemplate {
    std::string_view path;
    std::string_view optionalPaths = {};  // comma-separated
};

}  // namespace Core::UI
