#include "common/App.h"

namespace Core {

App::App() = default;
App::~App() = default;

}  // namespace Core
