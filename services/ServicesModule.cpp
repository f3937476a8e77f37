// The outside-service layer lives in this library.
namespace Core {
const char* ServicesModuleName() { return "Core"; }
}  // namespace Core
