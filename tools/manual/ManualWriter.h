#pragma once
// ManualWriter: lays the user manual's HTML sources out on A4 pages and writes
// them as one PDF.
//
// The book is a title page, a table of contents and the chapters, in that
// order. Each chapter is one HTML file whose first <h1> is its title; it starts
// on a new page. The contents list every chapter (<h1>) and section (<h2>) with
// the page it starts on, so the chapters are laid out first and the contents'
// own length is measured with the final page numbers' width before anything is
// painted. Every page but the title page carries a footer with the manual's name
// and the page number (pages counted from the title page, as a PDF viewer
// counts them).
//
// Pictures are <img src="pictures/NAME.png"> relative to the source folder; each
// is scaled to the text width, or to the share of it given in percent by an
// attribute data-width="50". A missing picture is an error, never a blank.
//
// Texts are set in "DejaVu Sans"; the style sheet of the book is built in
// (kStyleSheet in ManualWriter.cpp), the sources carry plain structure only.
#include <QString>
#include <QStringList>

struct ManualEntry {
  int level = 1;   // 1 chapter, 2 section
  QString title;
  int page = 0;    // 1-based, counted from the title page
};

class ManualWriter {
public:
  // Reads the sources; false with lastError() when a file or picture is missing.
  bool load(const QString &titleFile, const QString &contentsFile, const QStringList &chapterFiles);
  // Lays out and writes the PDF; false with lastError() when it cannot be written.
  bool write(const QString &pdfFile);
  // One line a fact, for the build's test: "pages N", "chapter PAGE TITLE",
  // "section PAGE TITLE", "picture PATH".
  QString report() const;
  QString lastError() const { return lastError_; }

private:
  struct Source {
    QString html;
    QString folder;
  };
  bool readSource(const QString &file, Source &source);
  bool writePages(const QString &pdfFile);

  Source title_;
  Source contents_;
  QList<Source> chapters_;
  QList<ManualEntry> entries_;
  QStringList pictures_;
  int pageCount_ = 0;
  QString lastError_;
};
