#pragma once

// Flags that outlive a window: the unsaved-changes mark of the open diary and
// the choice that the print options dialog hands back to the Print command.
namespace ModDiary
{
extern bool DiaryModified;
extern bool PrintCancelled;
extern bool PrintAll;
} // namespace ModDiary
