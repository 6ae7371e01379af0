<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutSettingView</name>
    <message>
        <source>Product Model</source>
        <translation>Produktmodell</translation>
    </message>
    <message>
        <source>App Version</source>
        <translation>App-Version</translation>
    </message>
    <message>
        <source>Vehicle Version</source>
        <translation>Fahrzeugdaten-Version</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>BOOT Version</source>
        <translation>BOOT-Version</translation>
    </message>
    <message>
        <source>TPMS LIB Version</source>
        <translation>TPMS-LIB-Version</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Copyright © 2026 %1. All rights reserved.</source>
        <translation>Copyright © 2026 %1. Alle Rechte vorbehalten.</translation>
    </message>
</context>
<context>
    <name>ActivateInfoModel</name>
    <message>
        <source>LF</source>
        <translation>VL</translation>
    </message>
    <message>
        <source>RF</source>
        <translation>VR</translation>
    </message>
    <message>
        <source>RR</source>
        <translation>HR</translation>
    </message>
    <message>
        <source>LR</source>
        <translation>HL</translation>
    </message>
    <message>
        <source>SP</source>
        <translation>ER</translation>
    </message>
    <message>
        <source>RRO</source>
        <translation>HRA</translation>
    </message>
    <message>
        <source>LRO</source>
        <translation>HLA</translation>
    </message>
</context>
<context>
    <name>AutoProgramView</name>
    <message>
        <source>Keep the distance between the sensor and QLM4800 within 0~20cm</source>
        <translation>Abstand zwischen Sensor und QLM4800 bei 0~20 cm halten</translation>
    </message>
    <message>
        <source>Can program 1-16 sensor at the same time</source>
        <translation>1 bis 16 Sensoren gleichzeitig programmierbar</translation>
    </message>
    <message>
        <source>Program ID</source>
        <translation>Programm-ID</translation>
    </message>
</context>
<context>
    <name>BlockSelectView</name>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
</context>
<context>
    <name>CheckDeviceView</name>
    <message>
        <source>Are you sure to close the application?</source>
        <translation>Möchten Sie die Anwendung wirklich schließen?</translation>
    </message>
    <message>
        <source>Connect devices to QLM4800 via USB ....</source>
        <translation>QLM4800 per USB mit dem PC verbinden ....</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>CloneProgramView</name>
    <message>
        <source>Keep the distance between the sensor and QLM4800 within 0~20cm</source>
        <translation>Abstand zwischen Sensor und QLM4800 bei 0~20 cm halten</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Rad</translation>
    </message>
    <message>
        <source>Program ID(HEX)</source>
        <translation>Programm-ID(HEX)</translation>
    </message>
    <message>
        <source>Program ID(DEC)</source>
        <translation>Programm-ID(DEZ)</translation>
    </message>
    <message>
        <source>Activate ID(HEX)</source>
        <translation>Gelesene ID(HEX)</translation>
    </message>
    <message>
        <source>Activate ID(DEC)</source>
        <translation>Gelesene ID(DEZ)</translation>
    </message>
</context>
<context>
    <name>Code</name>
    <message>
        <source>No connection to the update service.</source>
        <translation>Keine Verbindung zum Update-Dienst.</translation>
    </message>
    <message>
        <source>The update service did not answer in time.</source>
        <translation>Der Update-Dienst hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The update service answered with status %1.</source>
        <translation>Der Update-Dienst antwortete mit Status %1.</translation>
    </message>
</context>
<context>
    <name>CollectionView</name>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Diagnosis... You can&apos;t switch models</source>
        <translation>Diagnose läuft... Fahrzeugwechsel nicht möglich</translation>
    </message>
    <message>
        <source>Collected</source>
        <translation>Zu Favoriten hinzugefügt</translation>
    </message>
    <message>
        <source>Collection cancelled</source>
        <translation>Aus Favoriten entfernt</translation>
    </message>
</context>
<context>
    <name>CrashHandler</name>
    <message>
        <source>Oops, program exception, please restart and try again.</source>
        <translation>Hoppla, ein Programmfehler. Bitte starten Sie das Programm neu und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>DiagnosisWindow</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The last update could not be started. The version before it has been restored.</source>
        <translation>Das letzte Update ließ sich nicht starten. Die vorherige Version wurde wiederhergestellt.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdate</name>
    <message>
        <source>Upgrade file is corrupted!</source>
        <translation>Die Update-Datei ist beschädigt!</translation>
    </message>
    <message>
        <source>Failed to update firmware!</source>
        <translation>Die Firmware konnte nicht aktualisiert werden!</translation>
    </message>
    <message>
        <source>Start to update firmware, Please do not plug out the device!</source>
        <translation>Die Firmware wird aktualisiert. Bitte trennen Sie das Gerät nicht!</translation>
    </message>
    <message>
        <source>Please plug in the device</source>
        <translation>Bitte schließen Sie das Gerät an</translation>
    </message>
    <message>
        <source>Firmware updated successfully!</source>
        <translation>Die Firmware wurde erfolgreich aktualisiert!</translation>
    </message>
</context>
<context>
    <name>HelpView</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>How to use QLM4800 software</source>
        <translation>So verwenden Sie die QLM4800-Software</translation>
    </message>
    <message>
        <source>Outdoor test - How to use QLM4800 device</source>
        <translation>Test im Freien – So verwenden Sie das QLM4800</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Not available yet</source>
        <translation>Noch nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>HomeWindow</name>
    <message>
        <source>Diagnosis</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Upgrading... You can&apos;t diagnosis</source>
        <translation>Update läuft... Keine Diagnose möglich</translation>
    </message>
    <message>
        <source>Under diagnosis... You can&apos;t upgrade</source>
        <translation>Diagnose läuft... Kein Update möglich</translation>
    </message>
    <message>
        <source>Are you sure to close the application?</source>
        <translation>Möchten Sie die Anwendung wirklich schließen?</translation>
    </message>
</context>
<context>
    <name>InputBoxView</name>
    <message>
        <source>Creat ID</source>
        <translation>ID erstellen</translation>
    </message>
    <message>
        <source>Please enter the sensor ID(at most %1)</source>
        <translation>Bitte die Sensor-ID eingeben (höchstens %1)</translation>
    </message>
    <message>
        <source>Sensor ID cannot be 0</source>
        <translation>Die Sensor-ID darf nicht 0 sein</translation>
    </message>
    <message>
        <source>Sensor ID cannot be 0 or more than %1</source>
        <translation>Die Sensor-ID darf weder 0 noch größer als %1 sein</translation>
    </message>
</context>
<context>
    <name>LanguageSettingView</name>
    <message>
        <source>Upgrading... You can&apos;t change language</source>
        <translation>Aktualisierung läuft... Sprachwechsel nicht möglich</translation>
    </message>
    <message>
        <source>Diagnosis... You can&apos;t change language</source>
        <translation>Diagnose läuft... Sprachwechsel nicht möglich</translation>
    </message>
    <message>
        <source>Are you sure to change the language to %1?</source>
        <translation>Sprache wirklich auf %1 umstellen?</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>LogoWidget</name>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ManualProgramView</name>
    <message>
        <source>Keep the distance between the sensor and QLM4800 within 0~20cm</source>
        <translation>Abstand zwischen Sensor und QLM4800 bei 0~20 cm halten</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Rad</translation>
    </message>
    <message>
        <source>Program ID(HEX)</source>
        <translation>Programm-ID(HEX)</translation>
    </message>
    <message>
        <source>Program ID(DEC)</source>
        <translation>Programm-ID(DEZ)</translation>
    </message>
</context>
<context>
    <name>NavigationBar</name>
    <message>
        <source>Diagnosis</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>PressureUnitSettingView</name>
    <message>
        <source>Pressure Unit</source>
        <translation>Druckeinheit</translation>
    </message>
    <message>
        <source>Change Pressure unit to: %1?</source>
        <translation>Druckeinheit ändern auf: %1?</translation>
    </message>
</context>
<context>
    <name>ProductAction</name>
    <message>
        <source>The address of the update service &quot;%1&quot; cannot be used.</source>
        <translation>Die Adresse des Update-Dienstes „%1“ ist nicht verwendbar.</translation>
    </message>
    <message>
        <source>The update service did not answer within %1 seconds.</source>
        <translation>Der Update-Dienst hat nicht innerhalb von %1 Sekunden geantwortet.</translation>
    </message>
    <message>
        <source>The update service sent an answer that is far too large.</source>
        <translation>Die Antwort des Update-Dienstes ist viel zu groß.</translation>
    </message>
    <message>
        <source>No connection to the update service. Check the PC&apos;s internet connection.</source>
        <translation>Keine Verbindung zum Update-Dienst. Internetverbindung des PCs prüfen.</translation>
    </message>
    <message>
        <source>The update service sent an answer that cannot be read.</source>
        <translation>Die Antwort des Update-Dienstes ist nicht lesbar.</translation>
    </message>
</context>
<context>
    <name>ReportSettingView</name>
    <message>
        <source>Choose the shop&apos;s logo</source>
        <translation>Logo der Werkstatt wählen</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>%1 is larger than 5 MB. Please choose a smaller picture.</source>
        <translation>%1 ist größer als 5 MB. Bitte wählen Sie ein kleineres Bild.</translation>
    </message>
    <message>
        <source>%1 has too many pixels. Please choose a smaller picture.</source>
        <translation>%1 hat zu viele Pixel. Bitte wählen Sie ein kleineres Bild.</translation>
    </message>
    <message>
        <source>%1 is not a PNG, JPEG or BMP picture, or it is damaged.</source>
        <translation>%1 ist kein PNG-, JPEG- oder BMP-Bild oder ist beschädigt.</translation>
    </message>
    <message>
        <source>The logo could not be saved as %1.</source>
        <translation>Das Logo konnte nicht als %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Remove the shop&apos;s logo from the service report?</source>
        <translation>Logo der Werkstatt aus dem Servicebericht entfernen?</translation>
    </message>
    <message>
        <source>The logo file %1 could not be deleted.</source>
        <translation>Die Logodatei %1 konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Service report</source>
        <translation>Servicebericht</translation>
    </message>
    <message>
        <source>Shop name</source>
        <translation>Name der Werkstatt</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Techniker</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Auswählen…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Printed at the top of every service report.
Logo: a PNG, JPEG or BMP picture of at most 5 MB.</source>
        <translation>Steht oben auf jedem Servicebericht.
Logo: ein PNG-, JPEG- oder BMP-Bild von höchstens 5 MB.</translation>
    </message>
    <message>
        <source>No logo</source>
        <translation>Kein Logo</translation>
    </message>
    <message>
        <source>Logo file missing</source>
        <translation>Logodatei fehlt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ReportView</name>
    <message>
        <source>Service report</source>
        <translation>Servicebericht</translation>
    </message>
    <message>
        <source>VIN or licence plate (optional)</source>
        <translation>FIN oder Kennzeichen (optional)</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF speichern</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>CSV speichern</translation>
    </message>
    <message>
        <source>Saved reports</source>
        <translation>Gespeicherte Berichte</translation>
    </message>
    <message>
        <source>No report of this vehicle has been saved yet.</source>
        <translation>Für dieses Fahrzeug wurde noch kein Bericht gespeichert.</translation>
    </message>
    <message>
        <source>The report could not be saved as PDF in %1.</source>
        <translation>Der Bericht konnte nicht als PDF in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>The report could not be saved as CSV in %1.</source>
        <translation>Der Bericht konnte nicht als CSV in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Report saved</source>
        <translation>Bericht gespeichert</translation>
    </message>
    <message>
        <source>Print the service report</source>
        <translation>Servicebericht drucken</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Der Bericht konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Service report, %1</source>
        <translation>Servicebericht, %1</translation>
    </message>
</context>
<context>
    <name>SensorActivateView</name>
    <message>
        <source>ID(HEX)</source>
        <translation>ID(HEX)</translation>
    </message>
    <message>
        <source>ID(DEC)</source>
        <translation>ID(DEZ)</translation>
    </message>
    <message>
        <source>P(Kpa)</source>
        <translation>P(kPa)</translation>
    </message>
    <message>
        <source>P(Psi)</source>
        <translation>P(psi)</translation>
    </message>
    <message>
        <source>P(Bar)</source>
        <translation>P(bar)</translation>
    </message>
    <message>
        <source>T(°C)</source>
        <translation>T(°C)</translation>
    </message>
    <message>
        <source>T(°F)</source>
        <translation>T(°F)</translation>
    </message>
    <message>
        <source>Freq(MHz)</source>
        <translation>Freq.(MHz)</translation>
    </message>
    <message>
        <source>BS</source>
        <translation>Batt.</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
</context>
<context>
    <name>SensorSettingView</name>
    <message>
        <source>Sensor ID Format</source>
        <translation>Sensor-ID-Format</translation>
    </message>
    <message>
        <source>Change sensor ID format to: %1?</source>
        <translation>Sensor-ID-Format ändern auf: %1?</translation>
    </message>
</context>
<context>
    <name>ServiceReport</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>Werkstatt</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Techniker</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Rad</translation>
    </message>
    <message>
        <source>Before %1</source>
        <translation>Vorher %1</translation>
    </message>
    <message>
        <source>After %1</source>
        <translation>Nachher %1</translation>
    </message>
    <message>
        <source>Programmed ID</source>
        <translation>Programmierte ID</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Verfahren</translation>
    </message>
    <message>
        <source>LF</source>
        <translation>VL</translation>
    </message>
    <message>
        <source>RF</source>
        <translation>VR</translation>
    </message>
    <message>
        <source>RR</source>
        <translation>HR</translation>
    </message>
    <message>
        <source>LR</source>
        <translation>HL</translation>
    </message>
    <message>
        <source>SP</source>
        <translation>ER</translation>
    </message>
    <message>
        <source>RRO</source>
        <translation>HRA</translation>
    </message>
    <message>
        <source>LRO</source>
        <translation>HLA</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>Eingegeben</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Erzeugt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Schwach</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>USA</source>
        <translation>USA</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australien</translation>
    </message>
    <message>
        <source>Korea</source>
        <translation>Korea</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japan</translation>
    </message>
    <message>
        <source>China</source>
        <translation>China</translation>
    </message>
    <message>
        <source>Tire pressure sensor service report</source>
        <translation>Servicebericht Reifendrucksensoren</translation>
    </message>
    <message>
        <source>Tel. %1</source>
        <translation>Tel. %1</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Marke</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Baujahr</translation>
    </message>
    <message>
        <source>Sales area</source>
        <translation>Verkaufsregion</translation>
    </message>
    <message>
        <source>OE part</source>
        <translation>OE-Teil</translation>
    </message>
    <message>
        <source>VIN / plate</source>
        <translation>FIN / Kennzeichen</translation>
    </message>
    <message>
        <source>Sensor ID (DEC)</source>
        <translation>Sensor-ID (DEZ)</translation>
    </message>
    <message>
        <source>Sensor ID (HEX)</source>
        <translation>Sensor-ID (HEX)</translation>
    </message>
    <message>
        <source>Pressure (%1)</source>
        <translation>Druck (%1)</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Geantwortet</translation>
    </message>
    <message>
        <source>No sensor was read in this diagnosis.</source>
        <translation>In dieser Diagnose wurde kein Sensor gelesen.</translation>
    </message>
    <message>
        <source>Technician&apos;s signature</source>
        <translation>Unterschrift des Technikers</translation>
    </message>
    <message>
        <source>Written by QLM4800 on %1</source>
        <translation>Erstellt von QLM4800 am %1</translation>
    </message>
    <message>
        <source>! The tool flagged this value: pressure out of range or battery low.</source>
        <translation>! Vom Gerät markierter Wert: Druck außerhalb des Bereichs oder Batterie schwach.</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Vorher</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Nachher</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Messung</translation>
    </message>
    <message>
        <source>Sensors created by the tool</source>
        <translation>Vom Gerät erzeugte Sensoren</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Fahrzeug</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensoren</translation>
    </message>
    <message>
        <source>Temperature (%1)</source>
        <translation>Temperatur (%1)</translation>
    </message>
</context>
<context>
    <name>SettingTexts</name>
    <message>
        <source>Decimal</source>
        <translation>Dezimal</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadezimal</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Sensor ID Format</source>
        <translation>Sensor-ID-Format</translation>
    </message>
    <message>
        <source>Pressure Unit</source>
        <translation>Druckeinheit</translation>
    </message>
    <message>
        <source>Temperature Unit</source>
        <translation>Temperatureinheit</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Service report</source>
        <translation>Servicebericht</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Nicht festgelegt</translation>
    </message>
</context>
<context>
    <name>StartDiagnoseView</name>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
</context>
<context>
    <name>StudyGuideInfoView</name>
    <message>
        <source>Study Guide</source>
        <translation>Anlernhilfe</translation>
    </message>
</context>
<context>
    <name>StudyGuideView</name>
    <message>
        <source>Study Guide</source>
        <translation>Anlernhilfe</translation>
    </message>
</context>
<context>
    <name>SupportVehicleView</name>
    <message>
        <source>Brand</source>
        <translation>Marke</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Baujahr</translation>
    </message>
</context>
<context>
    <name>TemperatureSettingView</name>
    <message>
        <source>Temperature Unit</source>
        <translation>Temperatureinheit</translation>
    </message>
    <message>
        <source>Change temperature unit to: %1?</source>
        <translation>Temperatureinheit ändern auf: %1?</translation>
    </message>
</context>
<context>
    <name>UpgradeDetailWidget</name>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
</context>
<context>
    <name>UpgradeFrame</name>
    <message>
        <source>All software is up to date</source>
        <translation>Die gesamte Software ist aktuell</translation>
    </message>
</context>
<context>
    <name>UpgradeView</name>
    <message>
        <source>Upgrade</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Connect devices to QLM4800 via USB ....</source>
        <translation>QLM4800 per USB mit dem PC verbinden ....</translation>
    </message>
    <message>
        <source>Download...</source>
        <translation>Herunterladen...</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Herunterladen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Install...</source>
        <translation>Installieren...</translation>
    </message>
    <message>
        <source>Installation Failed</source>
        <translation>Installation fehlgeschlagen</translation>
    </message>
    <message>
        <source>Installation completed</source>
        <translation>Installation abgeschlossen</translation>
    </message>
</context>
<context>
    <name>UserManualView</name>
    <message>
        <source>User Manual</source>
        <translation>Benutzerhandbuch</translation>
    </message>
</context>
<context>
    <name>VehicleListDelegate</name>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
</context>
<context>
    <name>WheelInfoWidget</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Battery state</source>
        <translation>Batterie</translation>
    </message>
</context>
</TS>
