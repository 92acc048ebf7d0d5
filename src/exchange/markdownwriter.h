#pragma once

#include "exportformat.h"

namespace DiaryExport
{

// The export as Markdown, for notes programs and web sites. Every character
// that some Markdown reads as markup is escaped, so the text shows exactly
// the characters written.
class MarkdownWriter : public FormatWriter
{
public:
    MarkdownWriter();

    void begin(QByteArray &out, const QString &title) const override;
    void entry(QByteArray &out, const EntryRow &row, const EntryText &text) override;

private:
    // The labels of the fields, in the user's language and escaped.
    std::array<QByteArray, 3> labels_;
};

} // namespace DiaryExport
