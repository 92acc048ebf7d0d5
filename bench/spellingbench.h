#pragma once

// The spelling of the entry dialog's free text on a text of 100 KB: checking
// it once, and the slowest keystroke with and without the spelling, with
// their limits in the table.
namespace SpellingBench
{

void registerBenchmarks();

} // namespace SpellingBench
