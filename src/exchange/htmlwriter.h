#pragma once

#include "exportformat.h"

namespace DiaryExport
{

// The export as a web page that any browser shows and prints: one file that
// needs nothing beside itself (no scripts, no pictures, no style sheet of its
// own), with everything the user wrote escaped.
class HtmlWriter : public FormatWriter
{
public:
    explicit HtmlWriter(const RegionalSettings &regional);

    void begin(QByteArray &out, const QString &title) const override;
    void entry(QByteArray &out, const EntryRow &row, const EntryText &text) override;
    void end(QByteArray &out) const override;

private:
    const RegionalSettings &regional_;
    // The labels of the fields, in the user's language and escaped.
    std::array<QByteArray, 3> labels_;
};

} // namespace DiaryExport
