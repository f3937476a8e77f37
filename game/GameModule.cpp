// The puzzle lives in this library.
namespace Velmora::Tappel {
const char* GameModuleName() { return "Velmora.Tappel"; }
}  // namespace Velmora::Tappel
