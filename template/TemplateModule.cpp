// The game template lives in this library.
namespace Skerrin {
const char* TemplateModuleName() { return "Skerrin"; }
}  // namespace Skerrin
