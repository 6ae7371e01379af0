// qlm-manual: writes the QLM4800 user manual as a PDF from its HTML sources
// (docs/manual/). The build runs it; see ManualWriter.h for the book's layout.
//
//   qlm-manual --title TITLE.html --contents CONTENTS.html --out MANUAL.pdf
//              [--report REPORT.txt] CHAPTER.html...
//
// Exit status 0 when the PDF is written, 1 on a missing source or picture
// (the reason on standard error), 2 on a wrong command line.
#include "ManualWriter.h"

#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
  // Nothing is shown; the fonts and the PDF engine need a platform all the same.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  // The PDF engine keeps its fonts and pictures in hash tables; a fixed seed
  // writes them in the same order on every run, so the same sources give the
  // same file.
  qSetGlobalQHashSeed(0);
  QGuiApplication app(argc, argv);

  QString title, contents, out, report;
  QStringList chapters;
  const QStringList args = app.arguments().mid(1);
  for (int i = 0; i < args.size(); ++i) {
    const QString &a = args[i];
    const bool hasValue = i + 1 < args.size();
    if (a == "--title" && hasValue)
      title = args[++i];
    else if (a == "--contents" && hasValue)
      contents = args[++i];
    else if (a == "--out" && hasValue)
      out = args[++i];
    else if (a == "--report" && hasValue)
      report = args[++i];
    else if (a.startsWith("--")) {
      std::fprintf(stderr, "qlm-manual: unknown option %s\n", qPrintable(a));
      return 2;
    } else
      chapters.append(a);
  }
  if (title.isEmpty() || contents.isEmpty() || out.isEmpty() || chapters.isEmpty()) {
    std::fprintf(stderr, "usage: qlm-manual --title T.html --contents C.html --out M.pdf "
                         "[--report R.txt] CHAPTER.html...\n");
    return 2;
  }

  ManualWriter writer;
  if (!writer.load(title, contents, chapters) || !writer.write(out)) {
    std::fprintf(stderr, "qlm-manual: %s\n", qPrintable(writer.lastError()));
    QFile::remove(out);
    return 1;
  }
  if (!report.isEmpty()) {
    QFile file(report);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
      std::fprintf(stderr, "qlm-manual: cannot write %s\n", qPrintable(report));
      return 1;
    }
    file.write(writer.report().toUtf8());
  }
  return 0;
}
