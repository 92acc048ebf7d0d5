/*
 * Defines the shared flags; each one starts false.
 */
#include "moddiary.h"

namespace ModDiary
{
bool DiaryModified = false;
bool PrintCancelled = false;
bool PrintAll = false;
} // namespace ModDiary
