// Faults the update service can be told to show, so that tests and demos can
// watch the host cope with a bad service or a bad line.
//
// The faults are one JSON object, given with --faults at start and replaced as
// a whole by PUT /control/faults. Every member is optional; an unknown member
// or a member of the wrong type refuses the whole object, so that a mistyped
// fault cannot silently turn into no fault.
//
//   member            type               effect
//   queryStatus       integer 200-599    the query is answered with this HTTP
//                     (not 204/205/304)  status and {"message": queryMessage or
//                                        "Service unavailable"}
//   queryCode         integer            the query is answered with HTTP 200,
//                                        {"code": queryCode, "message":
//                                        queryMessage or "Refused", "data": []}
//   queryMessage      string             the message of the two above
//   cutAt             array of offsets   the k-th file GET that sends file bytes
//                                        (200 or 206) after the faults were
//                                        installed closes the connection once
//                                        absolute file offset cutAt[k] has been
//                                        sent, if its range starts before it;
//                                        later GETs are not cut
//   stallAt           offset             every file GET stops sending once
//                                        absolute offset stallAt has been sent
//                                        (a range starting there or later sends
//                                        its head and nothing more); the
//                                        connection stays open
//   fileStatus        integer 200-599    file GETs are answered with this status
//                                        and an empty body ...
//   fileStatusCount   integer >= 0       ... the next this many of them (absent:
//                                        all of them)
//   corrupt           boolean            the file byte at offset size / 2 is sent
//                                        XOR 0xFF
//   bytesPerSecond    integer > 0        file bodies are paced to about this rate
//
// Offsets are byte offsets into the file (integers >= 0). HEAD requests are
// never touched by file faults and never counted.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

struct Faults {
    int queryStatus = 0;  // 0: none
    bool hasQueryCode = false;
    int queryCode = 0;
    QString queryMessage;  // empty: the default of the fault
    QList<qint64> cutAt;
    qint64 stallAt = -1;  // -1: none
    int fileStatus = 0;   // 0: none
    int fileStatusCount = -1;  // -1: every file GET
    bool corrupt = false;
    qint64 bytesPerSecond = 0;  // 0: as fast as the line goes

    QJsonObject source;  // the object as installed, for GET /control/faults
};

// Reads a faults object; false with a reason when the text is not one.
bool ParseFaults(const QByteArray& json, Faults* faults, QString* error);
