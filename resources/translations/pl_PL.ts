<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AboutSettingView</name>
    <message>
        <source>Product Model</source>
        <translation>Model produktu</translation>
    </message>
    <message>
        <source>App Version</source>
        <translation>Wersja aplikacji</translation>
    </message>
    <message>
        <source>Vehicle Version</source>
        <translation>Wersja danych pojazdów</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Wersja oprogramowania układowego</translation>
    </message>
    <message>
        <source>BOOT Version</source>
        <translation>Wersja BOOT</translation>
    </message>
    <message>
        <source>TPMS LIB Version</source>
        <translation>Wersja TPMS LIB</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>Copyright © 2026 %1. All rights reserved.</source>
        <translation>Copyright © 2026 %1. Wszelkie prawa zastrzeżone.</translation>
    </message>
</context>
<context>
    <name>ActivateInfoModel</name>
    <message>
        <source>LF</source>
        <translation>LP</translation>
    </message>
    <message>
        <source>RF</source>
        <translation>PP</translation>
    </message>
    <message>
        <source>RR</source>
        <translation>PT</translation>
    </message>
    <message>
        <source>LR</source>
        <translation>LT</translation>
    </message>
    <message>
        <source>SP</source>
        <translation>ZAP</translation>
    </message>
    <message>
        <source>RRO</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>LRO</source>
        <translation>LTZ</translation>
    </message>
</context>
<context>
    <name>AutoProgramView</name>
    <message>
        <source>Keep the distance between the sensor and QLM4800 within 0~20cm</source>
        <translation>Zachowaj odległość 0~20 cm między czujnikiem a QLM4800</translation>
    </message>
    <message>
        <source>Can program 1-16 sensor at the same time</source>
        <translation>Można programować od 1 do 16 czujników jednocześnie</translation>
    </message>
    <message>
        <source>Program ID</source>
        <translation>Nowe ID</translation>
    </message>
</context>
<context>
    <name>BlockSelectView</name>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
</context>
<context>
    <name>CheckDeviceView</name>
    <message>
        <source>Are you sure to close the application?</source>
        <translation>Czy na pewno zamknąć aplikację?</translation>
    </message>
    <message>
        <source>Connect devices to QLM4800 via USB ....</source>
        <translation>Podłącz QLM4800 do komputera przez USB ....</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>CloneProgramView</name>
    <message>
        <source>Keep the distance between the sensor and QLM4800 within 0~20cm</source>
        <translation>Zachowaj odległość 0~20 cm między czujnikiem a QLM4800</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Koło</translation>
    </message>
    <message>
        <source>Program ID(HEX)</source>
        <translation>Nowe ID(HEX)</translation>
    </message>
    <message>
        <source>Program ID(DEC)</source>
        <translation>Nowe ID(DEC)</translation>
    </message>
    <message>
        <source>Activate ID(HEX)</source>
        <translation>Odczytane ID(HEX)</translation>
    </message>
    <message>
        <source>Activate ID(DEC)</source>
        <translation>Odczytane ID(DEC)</translation>
    </message>
</context>
<context>
    <name>Code</name>
    <message>
        <source>No connection to the update service.</source>
        <translation>Brak połączenia z usługą aktualizacji.</translation>
    </message>
    <message>
        <source>The update service did not answer in time.</source>
        <translation>Usługa aktualizacji nie odpowiedziała na czas.</translation>
    </message>
    <message>
        <source>The update service answered with status %1.</source>
        <translation>Usługa aktualizacji odpowiedziała stanem %1.</translation>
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
        <translation>Ulubione</translation>
    </message>
    <message>
        <source>Diagnosis... You can&apos;t switch models</source>
        <translation>Trwa diagnostyka... Nie można zmienić pojazdu</translation>
    </message>
    <message>
        <source>Collected</source>
        <translation>Dodano do ulubionych</translation>
    </message>
    <message>
        <source>Collection cancelled</source>
        <translation>Usunięto z ulubionych</translation>
    </message>
</context>
<context>
    <name>CrashHandler</name>
    <message>
        <source>Oops, program exception, please restart and try again.</source>
        <translation>Ups, wystąpił błąd programu. Uruchom go ponownie i spróbuj jeszcze raz.</translation>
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
        <translation>Nie udało się uruchomić ostatniej aktualizacji. Przywrócono poprzednią wersję.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdate</name>
    <message>
        <source>Upgrade file is corrupted!</source>
        <translation>Plik aktualizacji jest uszkodzony!</translation>
    </message>
    <message>
        <source>Failed to update firmware!</source>
        <translation>Nie udało się zaktualizować oprogramowania sprzętowego!</translation>
    </message>
    <message>
        <source>Start to update firmware, Please do not plug out the device!</source>
        <translation>Trwa aktualizacja oprogramowania sprzętowego. Nie odłączaj urządzenia!</translation>
    </message>
    <message>
        <source>Please plug in the device</source>
        <translation>Podłącz urządzenie</translation>
    </message>
    <message>
        <source>Firmware updated successfully!</source>
        <translation>Oprogramowanie sprzętowe zostało zaktualizowane!</translation>
    </message>
</context>
<context>
    <name>HelpView</name>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Instrukcja obsługi</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>How to use QLM4800 software</source>
        <translation>Jak korzystać z oprogramowania QLM4800</translation>
    </message>
    <message>
        <source>Outdoor test - How to use QLM4800 device</source>
        <translation>Test w terenie – jak korzystać z QLM4800</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Not available yet</source>
        <translation>Jeszcze niedostępne</translation>
    </message>
</context>
<context>
    <name>HomeWindow</name>
    <message>
        <source>Diagnosis</source>
        <translation>Diagnostyka</translation>
    </message>
    <message>
        <source>Upgrading... You can&apos;t diagnosis</source>
        <translation>Trwa aktualizacja... Diagnostyka jest niemożliwa</translation>
    </message>
    <message>
        <source>Under diagnosis... You can&apos;t upgrade</source>
        <translation>Trwa diagnostyka... Aktualizacja jest niemożliwa</translation>
    </message>
    <message>
        <source>Are you sure to close the application?</source>
        <translation>Czy na pewno zamknąć aplikację?</translation>
    </message>
</context>
<context>
    <name>InputBoxView</name>
    <message>
        <source>Creat ID</source>
        <translation>Utwórz ID</translation>
    </message>
    <message>
        <source>Please enter the sensor ID(at most %1)</source>
        <translation>Wprowadź ID czujnika (najwyżej %1)</translation>
    </message>
    <message>
        <source>Sensor ID cannot be 0</source>
        <translation>ID czujnika nie może wynosić 0</translation>
    </message>
    <message>
        <source>Sensor ID cannot be 0 or more than %1</source>
        <translation>ID czujnika nie może wynosić 0 ani być większe niż %1</translation>
    </message>
</context>
<context>
    <name>LanguageSettingView</name>
    <message>
        <source>Upgrading... You can&apos;t change language</source>
        <translation>Trwa aktualizacja... Nie można zmienić języka</translation>
    </message>
    <message>
        <source>Diagnosis... You can&apos;t change language</source>
        <translation>Trwa diagnostyka... Nie można zmienić języka</translation>
    </message>
    <message>
        <source>Are you sure to change the language to %1?</source>
        <translation>Czy na pewno zmienić język na %1?</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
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
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>ManualProgramView</name>
    <message>
        <source>Keep the distance between the sensor and QLM4800 within 0~20cm</source>
        <translation>Zachowaj odległość 0~20 cm między czujnikiem a QLM4800</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Koło</translation>
    </message>
    <message>
        <source>Program ID(HEX)</source>
        <translation>Nowe ID(HEX)</translation>
    </message>
    <message>
        <source>Program ID(DEC)</source>
        <translation>Nowe ID(DEC)</translation>
    </message>
</context>
<context>
    <name>NavigationBar</name>
    <message>
        <source>Diagnosis</source>
        <translation>Diagnostyka</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Ulubione</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aktualizacja</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
</context>
<context>
    <name>PressureUnitSettingView</name>
    <message>
        <source>Pressure Unit</source>
        <translation>Jednostka ciśnienia</translation>
    </message>
    <message>
        <source>Change Pressure unit to: %1?</source>
        <translation>Zmienić jednostkę ciśnienia na: %1?</translation>
    </message>
</context>
<context>
    <name>ProductAction</name>
    <message>
        <source>The address of the update service &quot;%1&quot; cannot be used.</source>
        <translation>Adresu usługi aktualizacji „%1” nie można użyć.</translation>
    </message>
    <message>
        <source>The update service did not answer within %1 seconds.</source>
        <translation>Usługa aktualizacji nie odpowiedziała w ciągu %1 s.</translation>
    </message>
    <message>
        <source>The update service sent an answer that is far too large.</source>
        <translation>Odpowiedź usługi aktualizacji jest zbyt duża.</translation>
    </message>
    <message>
        <source>No connection to the update service. Check the PC&apos;s internet connection.</source>
        <translation>Brak połączenia z usługą aktualizacji. Sprawdź połączenie komputera z internetem.</translation>
    </message>
    <message>
        <source>The update service sent an answer that cannot be read.</source>
        <translation>Nie można odczytać odpowiedzi usługi aktualizacji.</translation>
    </message>
</context>
<context>
    <name>ReportSettingView</name>
    <message>
        <source>Choose the shop&apos;s logo</source>
        <translation>Wybierz logo warsztatu</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Obrazy (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>%1 is larger than 5 MB. Please choose a smaller picture.</source>
        <translation>%1 ma ponad 5 MB. Wybierz mniejszy obraz.</translation>
    </message>
    <message>
        <source>%1 has too many pixels. Please choose a smaller picture.</source>
        <translation>%1 ma zbyt wiele pikseli. Wybierz mniejszy obraz.</translation>
    </message>
    <message>
        <source>%1 is not a PNG, JPEG or BMP picture, or it is damaged.</source>
        <translation>%1 nie jest obrazem PNG, JPEG ani BMP lub jest uszkodzony.</translation>
    </message>
    <message>
        <source>The logo could not be saved as %1.</source>
        <translation>Nie udało się zapisać logo jako %1.</translation>
    </message>
    <message>
        <source>Remove the shop&apos;s logo from the service report?</source>
        <translation>Usunąć logo warsztatu z raportu serwisowego?</translation>
    </message>
    <message>
        <source>The logo file %1 could not be deleted.</source>
        <translation>Nie udało się usunąć pliku logo %1.</translation>
    </message>
    <message>
        <source>Service report</source>
        <translation>Raport serwisowy</translation>
    </message>
    <message>
        <source>Shop name</source>
        <translation>Nazwa warsztatu</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Technik</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Wybierz…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Printed at the top of every service report.
Logo: a PNG, JPEG or BMP picture of at most 5 MB.</source>
        <translation>Drukowane u góry każdego raportu serwisowego.
Logo: obraz PNG, JPEG lub BMP o rozmiarze do 5 MB.</translation>
    </message>
    <message>
        <source>No logo</source>
        <translation>Brak logo</translation>
    </message>
    <message>
        <source>Logo file missing</source>
        <translation>Brak pliku logo</translation>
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
        <translation>Raport serwisowy</translation>
    </message>
    <message>
        <source>VIN or licence plate (optional)</source>
        <translation>VIN lub numer rejestracyjny (opcjonalnie)</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Zapisz PDF</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Zapisz CSV</translation>
    </message>
    <message>
        <source>Saved reports</source>
        <translation>Zapisane raporty</translation>
    </message>
    <message>
        <source>No report of this vehicle has been saved yet.</source>
        <translation>Nie zapisano jeszcze żadnego raportu dla tego pojazdu.</translation>
    </message>
    <message>
        <source>The report could not be saved as PDF in %1.</source>
        <translation>Nie udało się zapisać raportu jako PDF w %1.</translation>
    </message>
    <message>
        <source>The report could not be saved as CSV in %1.</source>
        <translation>Nie udało się zapisać raportu jako CSV w %1.</translation>
    </message>
    <message>
        <source>Report saved</source>
        <translation>Raport zapisany</translation>
    </message>
    <message>
        <source>Print the service report</source>
        <translation>Drukuj raport serwisowy</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Nie udało się wydrukować raportu.</translation>
    </message>
    <message>
        <source>Service report, %1</source>
        <translation>Raport serwisowy, %1</translation>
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
        <translation>ID(DEC)</translation>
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
        <translation>Częst.(MHz)</translation>
    </message>
    <message>
        <source>BS</source>
        <translation>Bat.</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Raport</translation>
    </message>
</context>
<context>
    <name>SensorSettingView</name>
    <message>
        <source>Sensor ID Format</source>
        <translation>Format ID czujnika</translation>
    </message>
    <message>
        <source>Change sensor ID format to: %1?</source>
        <translation>Zmienić format ID czujnika na: %1?</translation>
    </message>
</context>
<context>
    <name>ServiceReport</name>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>Warsztat</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Technik</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Koło</translation>
    </message>
    <message>
        <source>Before %1</source>
        <translation>Przed %1</translation>
    </message>
    <message>
        <source>After %1</source>
        <translation>Po %1</translation>
    </message>
    <message>
        <source>Programmed ID</source>
        <translation>Zaprogramowany ID</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metoda</translation>
    </message>
    <message>
        <source>LF</source>
        <translation>LP</translation>
    </message>
    <message>
        <source>RF</source>
        <translation>PP</translation>
    </message>
    <message>
        <source>RR</source>
        <translation>PT</translation>
    </message>
    <message>
        <source>LR</source>
        <translation>LT</translation>
    </message>
    <message>
        <source>SP</source>
        <translation>ZP</translation>
    </message>
    <message>
        <source>RRO</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>LRO</source>
        <translation>LTZ</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>Wpisany</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Skopiowany</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Utworzony</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niski</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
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
        <translation>Australia</translation>
    </message>
    <message>
        <source>Korea</source>
        <translation>Korea</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japonia</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Chiny</translation>
    </message>
    <message>
        <source>Tire pressure sensor service report</source>
        <translation>Raport serwisowy czujników ciśnienia w oponach</translation>
    </message>
    <message>
        <source>Tel. %1</source>
        <translation>Tel. %1</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Marka</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Rok</translation>
    </message>
    <message>
        <source>Sales area</source>
        <translation>Rynek</translation>
    </message>
    <message>
        <source>OE part</source>
        <translation>Część OE</translation>
    </message>
    <message>
        <source>VIN / plate</source>
        <translation>VIN / nr rej.</translation>
    </message>
    <message>
        <source>Sensor ID (DEC)</source>
        <translation>ID czujnika (DEC)</translation>
    </message>
    <message>
        <source>Sensor ID (HEX)</source>
        <translation>ID czujnika (HEX)</translation>
    </message>
    <message>
        <source>Pressure (%1)</source>
        <translation>Ciśnienie (%1)</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Bateria</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Częstotliwość</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Odpowiedział</translation>
    </message>
    <message>
        <source>No sensor was read in this diagnosis.</source>
        <translation>W tej diagnostyce nie odczytano żadnego czujnika.</translation>
    </message>
    <message>
        <source>Technician&apos;s signature</source>
        <translation>Podpis technika</translation>
    </message>
    <message>
        <source>Written by QLM4800 on %1</source>
        <translation>Wygenerowano przez QLM4800 dnia %1</translation>
    </message>
    <message>
        <source>! The tool flagged this value: pressure out of range or battery low.</source>
        <translation>! Wartość oznaczona przez urządzenie: ciśnienie poza zakresem lub niski poziom baterii.</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Przed</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Po</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Odczyt</translation>
    </message>
    <message>
        <source>Sensors created by the tool</source>
        <translation>Czujniki utworzone przez urządzenie</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Pojazd</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Czujniki</translation>
    </message>
    <message>
        <source>Temperature (%1)</source>
        <translation>Temperatura (%1)</translation>
    </message>
</context>
<context>
    <name>SettingTexts</name>
    <message>
        <source>Decimal</source>
        <translation>Dziesiętny</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Szesnastkowy</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsjusz</translation>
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
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Sensor ID Format</source>
        <translation>Format ID czujnika</translation>
    </message>
    <message>
        <source>Pressure Unit</source>
        <translation>Jednostka ciśnienia</translation>
    </message>
    <message>
        <source>Temperature Unit</source>
        <translation>Jednostka temperatury</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>Service report</source>
        <translation>Raport serwisowy</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Nie ustawiono</translation>
    </message>
</context>
<context>
    <name>StartDiagnoseView</name>
    <message>
        <source>Loading...</source>
        <translation>Ładowanie...</translation>
    </message>
</context>
<context>
    <name>StudyGuideInfoView</name>
    <message>
        <source>Study Guide</source>
        <translation>Instrukcja przyuczania</translation>
    </message>
</context>
<context>
    <name>StudyGuideView</name>
    <message>
        <source>Study Guide</source>
        <translation>Instrukcja przyuczania</translation>
    </message>
</context>
<context>
    <name>SupportVehicleView</name>
    <message>
        <source>Brand</source>
        <translation>Marka</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Rok</translation>
    </message>
</context>
<context>
    <name>TemperatureSettingView</name>
    <message>
        <source>Temperature Unit</source>
        <translation>Jednostka temperatury</translation>
    </message>
    <message>
        <source>Change temperature unit to: %1?</source>
        <translation>Zmienić jednostkę temperatury na: %1?</translation>
    </message>
</context>
<context>
    <name>UpgradeDetailWidget</name>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
</context>
<context>
    <name>UpgradeFrame</name>
    <message>
        <source>All software is up to date</source>
        <translation>Całe oprogramowanie jest aktualne</translation>
    </message>
</context>
<context>
    <name>UpgradeView</name>
    <message>
        <source>Upgrade</source>
        <translation>Aktualizacja</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Połączono</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Rozłączono</translation>
    </message>
    <message>
        <source>Connect devices to QLM4800 via USB ....</source>
        <translation>Podłącz QLM4800 do komputera przez USB ....</translation>
    </message>
    <message>
        <source>Download...</source>
        <translation>Pobieranie...</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Pobieranie nie powiodło się</translation>
    </message>
    <message>
        <source>Install...</source>
        <translation>Instalowanie...</translation>
    </message>
    <message>
        <source>Installation Failed</source>
        <translation>Instalacja nie powiodła się</translation>
    </message>
    <message>
        <source>Installation completed</source>
        <translation>Instalacja zakończona</translation>
    </message>
</context>
<context>
    <name>UserManualView</name>
    <message>
        <source>User Manual</source>
        <translation>Instrukcja obsługi</translation>
    </message>
</context>
<context>
    <name>VehicleListDelegate</name>
    <message>
        <source>Report</source>
        <translation>Raport</translation>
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
        <translation>Ciśnienie</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Częstotliwość</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Battery state</source>
        <translation>Bateria</translation>
    </message>
</context>
</TS>
