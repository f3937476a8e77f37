// The foundation kit and screen framework live in this library.
namespace Tarnwell::Scripts {
const char* CoreModuleName() { return "Tarnwell"; }
}  // namespace Tarnwell::Scripts
