#pragma once
// The template's screen and popup view templates, built by code and entered
// into the asset catalog under the keys their presenters' attributes name,
// with the pictures the daily-reward table names.
// Keys already in the catalog are left as they are: a game that registers its
// own template under a template key first keeps it.
namespace Velmora::Skerrin::Skerrin::Scenes {

void RegisterTemplateViews();

}  // namespace Velmora::Skerrin::Skerrin::Scenes
