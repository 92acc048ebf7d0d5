#pragma once

class Diary;
class EntryGrid;
class Environment;
class QWidget;

// At start, offers the unsaved changes that a copy of the program which did
// not end well left in its recovery journal: Yes opens the diary they were
// made to (or an untitled one), replays them and leaves the diary marked as
// changed; No removes the journal. One diary is restored at a time; journals
// not yet asked about wait for the next start.
void offerRecovery(QWidget *window, Diary &diary, EntryGrid &grid, const Environment &environment);
