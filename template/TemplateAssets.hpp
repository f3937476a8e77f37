#pragma once
// The template's own assets, built by code: the flying reward item, the
// praise and combo effects and the toast view. Registered once per run by
// the template's root installer (a key already in the catalog is kept).
namespace Skerrin {

void RegisterTemplateAssets();

}  // namespace Skerrin
