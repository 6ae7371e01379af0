<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AboutSettingView</name>
    <message>
        <source>Product Model</source>
        <translation>Modello del prodotto</translation>
    </message>
    <message>
        <source>App Version</source>
        <translation>Versione dell&apos;app</translation>
    </message>
    <message>
        <source>Vehicle Version</source>
        <translation>Versione veicoli</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Versione firmware</translation>
    </message>
    <message>
        <source>BOOT Version</source>
        <translation>Versione BOOT</translation>
    </message>
    <message>
        <source>TPMS LIB Version</source>
        <translation>Versione TPMS LIB</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Copyright © 2026 %1. All rights reserved.</source>
        <translation>Copyright © 2026 %1. Tutti i diritti riservati.</translation>
    </message>
</context>
<context>
    <name>ActivateInfoModel</name>
    <message>
        <source>LF</source>
        <translation>ASX</translation>
    </message>
    <message>
        <source>RF</source>
        <translation>ADX</translation>
    </message>
    <message>
        <source>RR</source>
        <translation>PDX</translation>
    </message>
    <message>
        <source>LR</source>
        <translation>PSX</translation>
    </message>
    <message>
        <source>SP</source>
        <translation>SC</translation>
    </message>
    <message>
        <source>RRO</source>
        <translation>PDXE</translation>
    </message>
    <message>
        <source>LRO</source>
        <translation>PSXE</translation>
    </message>
</context>
<context>
    <name>AutoProgramView</name>
    <message>
        <source>Keep the distance between the sensor and QLM4800 within 0~20cm</source>
        <translation>Mantenere una distanza di 0~20 cm tra il sensore e il QLM4800</translation>
    </message>
    <message>
        <source>Can program 1-16 sensor at the same time</source>
        <translation>Si possono programmare da 1 a 16 sensori contemporaneamente</translation>
    </message>
    <message>
        <source>Program ID</source>
        <translation>ID da programmare</translation>
    </message>
</context>
<context>
    <name>BlockSelectView</name>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
</context>
<context>
    <name>CheckDeviceView</name>
    <message>
        <source>Are you sure to close the application?</source>
        <translation>Chiudere davvero l&apos;applicazione?</translation>
    </message>
    <message>
        <source>Connect devices to QLM4800 via USB ....</source>
        <translation>Collegare il QLM4800 al PC tramite USB ....</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>CloneProgramView</name>
    <message>
        <source>Keep the distance between the sensor and QLM4800 within 0~20cm</source>
        <translation>Mantenere una distanza di 0~20 cm tra il sensore e il QLM4800</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>Program ID(HEX)</source>
        <translation>ID da programmare(HEX)</translation>
    </message>
    <message>
        <source>Program ID(DEC)</source>
        <translation>ID da programmare(DEC)</translation>
    </message>
    <message>
        <source>Activate ID(HEX)</source>
        <translation>ID letto(HEX)</translation>
    </message>
    <message>
        <source>Activate ID(DEC)</source>
        <translation>ID letto(DEC)</translation>
    </message>
</context>
<context>
    <name>Code</name>
    <message>
        <source>No connection to the update service.</source>
        <translation>Nessuna connessione al servizio di aggiornamento.</translation>
    </message>
    <message>
        <source>The update service did not answer in time.</source>
        <translation>Il servizio di aggiornamento non ha risposto in tempo.</translation>
    </message>
    <message>
        <source>The update service answered with status %1.</source>
        <translation>Il servizio di aggiornamento ha risposto con lo stato %1.</translation>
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
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Diagnosis... You can&apos;t switch models</source>
        <translation>Diagnosi in corso... Impossibile cambiare veicolo</translation>
    </message>
    <message>
        <source>Collected</source>
        <translation>Aggiunto ai preferiti</translation>
    </message>
    <message>
        <source>Collection cancelled</source>
        <translation>Rimosso dai preferiti</translation>
    </message>
</context>
<context>
    <name>CrashHandler</name>
    <message>
        <source>Oops, program exception, please restart and try again.</source>
        <translation>Ops, si è verificato un errore del programma. Riavviarlo e riprovare.</translation>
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
        <translation>Impossibile avviare l&apos;ultimo aggiornamento. È stata ripristinata la versione precedente.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdate</name>
    <message>
        <source>Upgrade file is corrupted!</source>
        <translation>Il file di aggiornamento è danneggiato!</translation>
    </message>
    <message>
        <source>Failed to update firmware!</source>
        <translation>Aggiornamento del firmware non riuscito!</translation>
    </message>
    <message>
        <source>Start to update firmware, Please do not plug out the device!</source>
        <translation>Aggiornamento del firmware in corso. Non scollegare il dispositivo!</translation>
    </message>
    <message>
        <source>Please plug in the device</source>
        <translation>Collegare il dispositivo</translation>
    </message>
    <message>
        <source>Firmware updated successfully!</source>
        <translation>Firmware aggiornato correttamente!</translation>
    </message>
</context>
<context>
    <name>HelpView</name>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Manuale utente</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>How to use QLM4800 software</source>
        <translation>Come usare il software QLM4800</translation>
    </message>
    <message>
        <source>Outdoor test - How to use QLM4800 device</source>
        <translation>Prova all&apos;aperto: come usare il QLM4800</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Not available yet</source>
        <translation>Non ancora disponibile</translation>
    </message>
</context>
<context>
    <name>HomeWindow</name>
    <message>
        <source>Diagnosis</source>
        <translation>Diagnosi</translation>
    </message>
    <message>
        <source>Upgrading... You can&apos;t diagnosis</source>
        <translation>Aggiornamento in corso... Impossibile eseguire la diagnosi</translation>
    </message>
    <message>
        <source>Under diagnosis... You can&apos;t upgrade</source>
        <translation>Diagnosi in corso... Impossibile aggiornare</translation>
    </message>
    <message>
        <source>Are you sure to close the application?</source>
        <translation>Chiudere davvero l&apos;applicazione?</translation>
    </message>
</context>
<context>
    <name>InputBoxView</name>
    <message>
        <source>Creat ID</source>
        <translation>Crea ID</translation>
    </message>
    <message>
        <source>Please enter the sensor ID(at most %1)</source>
        <translation>Inserire l&apos;ID del sensore (al massimo %1)</translation>
    </message>
    <message>
        <source>Sensor ID cannot be 0</source>
        <translation>L&apos;ID del sensore non può essere 0</translation>
    </message>
    <message>
        <source>Sensor ID cannot be 0 or more than %1</source>
        <translation>L&apos;ID del sensore non può essere 0 né maggiore di %1</translation>
    </message>
</context>
<context>
    <name>LanguageSettingView</name>
    <message>
        <source>Upgrading... You can&apos;t change language</source>
        <translation>Aggiornamento in corso... Impossibile cambiare lingua</translation>
    </message>
    <message>
        <source>Diagnosis... You can&apos;t change language</source>
        <translation>Diagnosi in corso... Impossibile cambiare lingua</translation>
    </message>
    <message>
        <source>Are you sure to change the language to %1?</source>
        <translation>Passare davvero la lingua a %1?</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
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
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>ManualProgramView</name>
    <message>
        <source>Keep the distance between the sensor and QLM4800 within 0~20cm</source>
        <translation>Mantenere una distanza di 0~20 cm tra il sensore e il QLM4800</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>Program ID(HEX)</source>
        <translation>ID da programmare(HEX)</translation>
    </message>
    <message>
        <source>Program ID(DEC)</source>
        <translation>ID da programmare(DEC)</translation>
    </message>
</context>
<context>
    <name>NavigationBar</name>
    <message>
        <source>Diagnosis</source>
        <translation>Diagnosi</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
</context>
<context>
    <name>PressureUnitSettingView</name>
    <message>
        <source>Pressure Unit</source>
        <translation>Unità di pressione</translation>
    </message>
    <message>
        <source>Change Pressure unit to: %1?</source>
        <translation>Cambiare l&apos;unità di pressione in: %1?</translation>
    </message>
</context>
<context>
    <name>ProductAction</name>
    <message>
        <source>The address of the update service &quot;%1&quot; cannot be used.</source>
        <translation>L&apos;indirizzo del servizio di aggiornamento &quot;%1&quot; non è utilizzabile.</translation>
    </message>
    <message>
        <source>The update service did not answer within %1 seconds.</source>
        <translation>Il servizio di aggiornamento non ha risposto entro %1 secondi.</translation>
    </message>
    <message>
        <source>The update service sent an answer that is far too large.</source>
        <translation>La risposta del servizio di aggiornamento è troppo grande.</translation>
    </message>
    <message>
        <source>No connection to the update service. Check the PC&apos;s internet connection.</source>
        <translation>Nessuna connessione al servizio di aggiornamento. Verificare la connessione a Internet del PC.</translation>
    </message>
    <message>
        <source>The update service sent an answer that cannot be read.</source>
        <translation>La risposta del servizio di aggiornamento non è leggibile.</translation>
    </message>
</context>
<context>
    <name>ReportSettingView</name>
    <message>
        <source>Choose the shop&apos;s logo</source>
        <translation>Scegli il logo dell&apos;officina</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Immagini (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>%1 is larger than 5 MB. Please choose a smaller picture.</source>
        <translation>%1 supera 5 MB. Scegli un&apos;immagine più piccola.</translation>
    </message>
    <message>
        <source>%1 has too many pixels. Please choose a smaller picture.</source>
        <translation>%1 ha troppi pixel. Scegli un&apos;immagine più piccola.</translation>
    </message>
    <message>
        <source>%1 is not a PNG, JPEG or BMP picture, or it is damaged.</source>
        <translation>%1 non è un&apos;immagine PNG, JPEG o BMP, oppure è danneggiata.</translation>
    </message>
    <message>
        <source>The logo could not be saved as %1.</source>
        <translation>Impossibile salvare il logo come %1.</translation>
    </message>
    <message>
        <source>Remove the shop&apos;s logo from the service report?</source>
        <translation>Rimuovere il logo dell&apos;officina dal rapporto di servizio?</translation>
    </message>
    <message>
        <source>The logo file %1 could not be deleted.</source>
        <translation>Impossibile eliminare il file del logo %1.</translation>
    </message>
    <message>
        <source>Service report</source>
        <translation>Rapporto di servizio</translation>
    </message>
    <message>
        <source>Shop name</source>
        <translation>Nome dell&apos;officina</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefono</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Tecnico</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Scegli…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Printed at the top of every service report.
Logo: a PNG, JPEG or BMP picture of at most 5 MB.</source>
        <translation>Stampato in cima a ogni rapporto di servizio.
Logo: un&apos;immagine PNG, JPEG o BMP di al massimo 5 MB.</translation>
    </message>
    <message>
        <source>No logo</source>
        <translation>Nessun logo</translation>
    </message>
    <message>
        <source>Logo file missing</source>
        <translation>File del logo mancante</translation>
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
        <translation>Rapporto di servizio</translation>
    </message>
    <message>
        <source>VIN or licence plate (optional)</source>
        <translation>VIN o targa (facoltativo)</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Salva PDF</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Salva CSV</translation>
    </message>
    <message>
        <source>Saved reports</source>
        <translation>Rapporti salvati</translation>
    </message>
    <message>
        <source>No report of this vehicle has been saved yet.</source>
        <translation>Nessun rapporto di questo veicolo è stato ancora salvato.</translation>
    </message>
    <message>
        <source>The report could not be saved as PDF in %1.</source>
        <translation>Impossibile salvare il rapporto come PDF in %1.</translation>
    </message>
    <message>
        <source>The report could not be saved as CSV in %1.</source>
        <translation>Impossibile salvare il rapporto come CSV in %1.</translation>
    </message>
    <message>
        <source>Report saved</source>
        <translation>Rapporto salvato</translation>
    </message>
    <message>
        <source>Print the service report</source>
        <translation>Stampa il rapporto di servizio</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Impossibile stampare il rapporto.</translation>
    </message>
    <message>
        <source>Service report, %1</source>
        <translation>Rapporto di servizio, %1</translation>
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
        <translation>Freq.(MHz)</translation>
    </message>
    <message>
        <source>BS</source>
        <translation>Batt.</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapporto</translation>
    </message>
</context>
<context>
    <name>SensorSettingView</name>
    <message>
        <source>Sensor ID Format</source>
        <translation>Formato ID sensore</translation>
    </message>
    <message>
        <source>Change sensor ID format to: %1?</source>
        <translation>Cambiare il formato ID sensore in: %1?</translation>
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
        <translation>Officina</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Tecnico</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>Before %1</source>
        <translation>Prima %1</translation>
    </message>
    <message>
        <source>After %1</source>
        <translation>Dopo %1</translation>
    </message>
    <message>
        <source>Programmed ID</source>
        <translation>ID programmato</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metodo</translation>
    </message>
    <message>
        <source>LF</source>
        <translation>ASX</translation>
    </message>
    <message>
        <source>RF</source>
        <translation>ADX</translation>
    </message>
    <message>
        <source>RR</source>
        <translation>PDX</translation>
    </message>
    <message>
        <source>LR</source>
        <translation>PSX</translation>
    </message>
    <message>
        <source>SP</source>
        <translation>SC</translation>
    </message>
    <message>
        <source>RRO</source>
        <translation>PDXE</translation>
    </message>
    <message>
        <source>LRO</source>
        <translation>PSXE</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>Digitato</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiato</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creato</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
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
        <translation>Corea</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Giappone</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Cina</translation>
    </message>
    <message>
        <source>Tire pressure sensor service report</source>
        <translation>Rapporto di servizio dei sensori di pressione pneumatici</translation>
    </message>
    <message>
        <source>Tel. %1</source>
        <translation>Tel. %1</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Anno</translation>
    </message>
    <message>
        <source>Sales area</source>
        <translation>Area di vendita</translation>
    </message>
    <message>
        <source>OE part</source>
        <translation>Ricambio OE</translation>
    </message>
    <message>
        <source>VIN / plate</source>
        <translation>VIN / targa</translation>
    </message>
    <message>
        <source>Sensor ID (DEC)</source>
        <translation>ID sensore (DEC)</translation>
    </message>
    <message>
        <source>Sensor ID (HEX)</source>
        <translation>ID sensore (HEX)</translation>
    </message>
    <message>
        <source>Pressure (%1)</source>
        <translation>Pressione (%1)</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batteria</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Ha risposto</translation>
    </message>
    <message>
        <source>No sensor was read in this diagnosis.</source>
        <translation>In questa diagnosi non è stato letto alcun sensore.</translation>
    </message>
    <message>
        <source>Technician&apos;s signature</source>
        <translation>Firma del tecnico</translation>
    </message>
    <message>
        <source>Written by QLM4800 on %1</source>
        <translation>Generato da QLM4800 il %1</translation>
    </message>
    <message>
        <source>! The tool flagged this value: pressure out of range or battery low.</source>
        <translation>! Valore segnalato dallo strumento: pressione fuori intervallo o batteria scarica.</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Prima</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Dopo</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lettura</translation>
    </message>
    <message>
        <source>Sensors created by the tool</source>
        <translation>Sensori creati dallo strumento</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Veicolo</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensori</translation>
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
        <translation>Decimale</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Esadecimale</translation>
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
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Sensor ID Format</source>
        <translation>Formato ID sensore</translation>
    </message>
    <message>
        <source>Pressure Unit</source>
        <translation>Unità di pressione</translation>
    </message>
    <message>
        <source>Temperature Unit</source>
        <translation>Unità di temperatura</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Service report</source>
        <translation>Rapporto di servizio</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Non impostato</translation>
    </message>
</context>
<context>
    <name>StartDiagnoseView</name>
    <message>
        <source>Loading...</source>
        <translation>Caricamento...</translation>
    </message>
</context>
<context>
    <name>StudyGuideInfoView</name>
    <message>
        <source>Study Guide</source>
        <translation>Guida al riapprendimento</translation>
    </message>
</context>
<context>
    <name>StudyGuideView</name>
    <message>
        <source>Study Guide</source>
        <translation>Guida al riapprendimento</translation>
    </message>
</context>
<context>
    <name>SupportVehicleView</name>
    <message>
        <source>Brand</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Anno</translation>
    </message>
</context>
<context>
    <name>TemperatureSettingView</name>
    <message>
        <source>Temperature Unit</source>
        <translation>Unità di temperatura</translation>
    </message>
    <message>
        <source>Change temperature unit to: %1?</source>
        <translation>Cambiare l&apos;unità di temperatura in: %1?</translation>
    </message>
</context>
<context>
    <name>UpgradeDetailWidget</name>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
</context>
<context>
    <name>UpgradeFrame</name>
    <message>
        <source>All software is up to date</source>
        <translation>Tutto il software è aggiornato</translation>
    </message>
</context>
<context>
    <name>UpgradeView</name>
    <message>
        <source>Upgrade</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna elenco</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnesso</translation>
    </message>
    <message>
        <source>Connect devices to QLM4800 via USB ....</source>
        <translation>Collegare il QLM4800 al PC tramite USB ....</translation>
    </message>
    <message>
        <source>Download...</source>
        <translation>Download...</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Download non riuscito</translation>
    </message>
    <message>
        <source>Install...</source>
        <translation>Installazione...</translation>
    </message>
    <message>
        <source>Installation Failed</source>
        <translation>Installazione non riuscita</translation>
    </message>
    <message>
        <source>Installation completed</source>
        <translation>Installazione completata</translation>
    </message>
</context>
<context>
    <name>UserManualView</name>
    <message>
        <source>User Manual</source>
        <translation>Manuale utente</translation>
    </message>
</context>
<context>
    <name>VehicleListDelegate</name>
    <message>
        <source>Report</source>
        <translation>Rapporto</translation>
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
        <translation>Pressione</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Battery state</source>
        <translation>Batteria</translation>
    </message>
</context>
</TS>
