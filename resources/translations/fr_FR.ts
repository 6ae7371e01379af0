<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutSettingView</name>
    <message>
        <source>Product Model</source>
        <translation>Modèle du produit</translation>
    </message>
    <message>
        <source>App Version</source>
        <translation>Version de l&apos;application</translation>
    </message>
    <message>
        <source>Vehicle Version</source>
        <translation>Version des véhicules</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Version du firmware</translation>
    </message>
    <message>
        <source>BOOT Version</source>
        <translation>Version BOOT</translation>
    </message>
    <message>
        <source>TPMS LIB Version</source>
        <translation>Version TPMS LIB</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Copyright © 2026 %1. All rights reserved.</source>
        <translation>Copyright © 2026 %1. Tous droits réservés.</translation>
    </message>
</context>
<context>
    <name>ActivateInfoModel</name>
    <message>
        <source>LF</source>
        <translation>AVG</translation>
    </message>
    <message>
        <source>RF</source>
        <translation>AVD</translation>
    </message>
    <message>
        <source>RR</source>
        <translation>ARD</translation>
    </message>
    <message>
        <source>LR</source>
        <translation>ARG</translation>
    </message>
    <message>
        <source>SP</source>
        <translation>SEC</translation>
    </message>
    <message>
        <source>RRO</source>
        <translation>ARDE</translation>
    </message>
    <message>
        <source>LRO</source>
        <translation>ARGE</translation>
    </message>
</context>
<context>
    <name>AutoProgramView</name>
    <message>
        <source>Keep the distance between the sensor and QLM4800 within 0~20cm</source>
        <translation>Maintenir une distance de 0~20 cm entre le capteur et le QLM4800</translation>
    </message>
    <message>
        <source>Can program 1-16 sensor at the same time</source>
        <translation>Jusqu’à 16 capteurs programmables en même temps</translation>
    </message>
    <message>
        <source>Program ID</source>
        <translation>ID à programmer</translation>
    </message>
</context>
<context>
    <name>BlockSelectView</name>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
</context>
<context>
    <name>CheckDeviceView</name>
    <message>
        <source>Are you sure to close the application?</source>
        <translation>Voulez-vous vraiment fermer l&apos;application ?</translation>
    </message>
    <message>
        <source>Connect devices to QLM4800 via USB ....</source>
        <translation>Connectez le QLM4800 au PC par USB ....</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>CloneProgramView</name>
    <message>
        <source>Keep the distance between the sensor and QLM4800 within 0~20cm</source>
        <translation>Maintenir une distance de 0~20 cm entre le capteur et le QLM4800</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Roue</translation>
    </message>
    <message>
        <source>Program ID(HEX)</source>
        <translation>ID à programmer(HEX)</translation>
    </message>
    <message>
        <source>Program ID(DEC)</source>
        <translation>ID à programmer(DÉC)</translation>
    </message>
    <message>
        <source>Activate ID(HEX)</source>
        <translation>ID lu(HEX)</translation>
    </message>
    <message>
        <source>Activate ID(DEC)</source>
        <translation>ID lu(DÉC)</translation>
    </message>
</context>
<context>
    <name>Code</name>
    <message>
        <source>No connection to the update service.</source>
        <translation>Pas de connexion au service de mise à jour.</translation>
    </message>
    <message>
        <source>The update service did not answer in time.</source>
        <translation>Le service de mise à jour n&apos;a pas répondu à temps.</translation>
    </message>
    <message>
        <source>The update service answered with status %1.</source>
        <translation>Le service de mise à jour a répondu avec l&apos;état %1.</translation>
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
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Diagnosis... You can&apos;t switch models</source>
        <translation>Diagnostic en cours... Impossible de changer de véhicule</translation>
    </message>
    <message>
        <source>Collected</source>
        <translation>Ajouté aux favoris</translation>
    </message>
    <message>
        <source>Collection cancelled</source>
        <translation>Retiré des favoris</translation>
    </message>
</context>
<context>
    <name>CrashHandler</name>
    <message>
        <source>Oops, program exception, please restart and try again.</source>
        <translation>Oups, une erreur du programme s&apos;est produite. Veuillez le redémarrer et réessayer.</translation>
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
        <translation>La dernière mise à jour n&apos;a pas pu démarrer. La version précédente a été restaurée.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdate</name>
    <message>
        <source>Upgrade file is corrupted!</source>
        <translation>Le fichier de mise à jour est corrompu !</translation>
    </message>
    <message>
        <source>Failed to update firmware!</source>
        <translation>Échec de la mise à jour du micrologiciel !</translation>
    </message>
    <message>
        <source>Start to update firmware, Please do not plug out the device!</source>
        <translation>Mise à jour du micrologiciel en cours. Ne débranchez pas l&apos;appareil !</translation>
    </message>
    <message>
        <source>Please plug in the device</source>
        <translation>Veuillez brancher l&apos;appareil</translation>
    </message>
    <message>
        <source>Firmware updated successfully!</source>
        <translation>Micrologiciel mis à jour avec succès !</translation>
    </message>
</context>
<context>
    <name>HelpView</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Manuel d&apos;utilisation</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>How to use QLM4800 software</source>
        <translation>Utiliser le logiciel QLM4800</translation>
    </message>
    <message>
        <source>Outdoor test - How to use QLM4800 device</source>
        <translation>Essai en extérieur : utiliser le QLM4800</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source>Not available yet</source>
        <translation>Pas encore disponible</translation>
    </message>
</context>
<context>
    <name>HomeWindow</name>
    <message>
        <source>Diagnosis</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <source>Upgrading... You can&apos;t diagnosis</source>
        <translation>Mise à jour en cours... Diagnostic impossible</translation>
    </message>
    <message>
        <source>Under diagnosis... You can&apos;t upgrade</source>
        <translation>Diagnostic en cours... Mise à jour impossible</translation>
    </message>
    <message>
        <source>Are you sure to close the application?</source>
        <translation>Voulez-vous vraiment fermer l&apos;application ?</translation>
    </message>
</context>
<context>
    <name>InputBoxView</name>
    <message>
        <source>Creat ID</source>
        <translation>Créer un ID</translation>
    </message>
    <message>
        <source>Please enter the sensor ID(at most %1)</source>
        <translation>Saisissez l&apos;ID du capteur (au plus %1)</translation>
    </message>
    <message>
        <source>Sensor ID cannot be 0</source>
        <translation>L&apos;ID du capteur ne peut pas être 0</translation>
    </message>
    <message>
        <source>Sensor ID cannot be 0 or more than %1</source>
        <translation>L&apos;ID du capteur ne peut être ni 0 ni supérieur à %1</translation>
    </message>
</context>
<context>
    <name>LanguageSettingView</name>
    <message>
        <source>Upgrading... You can&apos;t change language</source>
        <translation>Mise à jour en cours... Impossible de changer de langue</translation>
    </message>
    <message>
        <source>Diagnosis... You can&apos;t change language</source>
        <translation>Diagnostic en cours... Impossible de changer de langue</translation>
    </message>
    <message>
        <source>Are you sure to change the language to %1?</source>
        <translation>Voulez-vous vraiment passer la langue en %1 ?</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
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
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ManualProgramView</name>
    <message>
        <source>Keep the distance between the sensor and QLM4800 within 0~20cm</source>
        <translation>Maintenir une distance de 0~20 cm entre le capteur et le QLM4800</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Roue</translation>
    </message>
    <message>
        <source>Program ID(HEX)</source>
        <translation>ID à programmer(HEX)</translation>
    </message>
    <message>
        <source>Program ID(DEC)</source>
        <translation>ID à programmer(DÉC)</translation>
    </message>
</context>
<context>
    <name>NavigationBar</name>
    <message>
        <source>Diagnosis</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>PressureUnitSettingView</name>
    <message>
        <source>Pressure Unit</source>
        <translation>Unité de pression</translation>
    </message>
    <message>
        <source>Change Pressure unit to: %1?</source>
        <translation>Changer l&apos;unité de pression en : %1 ?</translation>
    </message>
</context>
<context>
    <name>ProductAction</name>
    <message>
        <source>The address of the update service &quot;%1&quot; cannot be used.</source>
        <translation>L&apos;adresse du service de mise à jour « %1 » est inutilisable.</translation>
    </message>
    <message>
        <source>The update service did not answer within %1 seconds.</source>
        <translation>Le service de mise à jour n&apos;a pas répondu en %1 secondes.</translation>
    </message>
    <message>
        <source>The update service sent an answer that is far too large.</source>
        <translation>La réponse du service de mise à jour est beaucoup trop volumineuse.</translation>
    </message>
    <message>
        <source>No connection to the update service. Check the PC&apos;s internet connection.</source>
        <translation>Pas de connexion au service de mise à jour. Vérifiez la connexion Internet du PC.</translation>
    </message>
    <message>
        <source>The update service sent an answer that cannot be read.</source>
        <translation>La réponse du service de mise à jour est illisible.</translation>
    </message>
</context>
<context>
    <name>ReportSettingView</name>
    <message>
        <source>Choose the shop&apos;s logo</source>
        <translation>Choisir le logo de l&apos;atelier</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Images (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>%1 is larger than 5 MB. Please choose a smaller picture.</source>
        <translation>%1 dépasse 5 Mo. Choisissez une image plus petite.</translation>
    </message>
    <message>
        <source>%1 has too many pixels. Please choose a smaller picture.</source>
        <translation>%1 a trop de pixels. Choisissez une image plus petite.</translation>
    </message>
    <message>
        <source>%1 is not a PNG, JPEG or BMP picture, or it is damaged.</source>
        <translation>%1 n&apos;est pas une image PNG, JPEG ou BMP, ou elle est endommagée.</translation>
    </message>
    <message>
        <source>The logo could not be saved as %1.</source>
        <translation>Le logo n&apos;a pas pu être enregistré sous %1.</translation>
    </message>
    <message>
        <source>Remove the shop&apos;s logo from the service report?</source>
        <translation>Retirer le logo de l&apos;atelier du rapport d&apos;intervention ?</translation>
    </message>
    <message>
        <source>The logo file %1 could not be deleted.</source>
        <translation>Le fichier du logo %1 n&apos;a pas pu être supprimé.</translation>
    </message>
    <message>
        <source>Service report</source>
        <translation>Rapport d&apos;intervention</translation>
    </message>
    <message>
        <source>Shop name</source>
        <translation>Nom de l&apos;atelier</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Technicien</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Printed at the top of every service report.
Logo: a PNG, JPEG or BMP picture of at most 5 MB.</source>
        <translation>Imprimé en haut de chaque rapport d&apos;intervention.
Logo : une image PNG, JPEG ou BMP de 5 Mo au plus.</translation>
    </message>
    <message>
        <source>No logo</source>
        <translation>Aucun logo</translation>
    </message>
    <message>
        <source>Logo file missing</source>
        <translation>Fichier du logo manquant</translation>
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
        <translation>Rapport d&apos;intervention</translation>
    </message>
    <message>
        <source>VIN or licence plate (optional)</source>
        <translation>VIN ou immatriculation (facultatif)</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Enregistrer le PDF</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Enregistrer le CSV</translation>
    </message>
    <message>
        <source>Saved reports</source>
        <translation>Rapports enregistrés</translation>
    </message>
    <message>
        <source>No report of this vehicle has been saved yet.</source>
        <translation>Aucun rapport n&apos;a encore été enregistré pour ce véhicule.</translation>
    </message>
    <message>
        <source>The report could not be saved as PDF in %1.</source>
        <translation>Le rapport n&apos;a pas pu être enregistré en PDF dans %1.</translation>
    </message>
    <message>
        <source>The report could not be saved as CSV in %1.</source>
        <translation>Le rapport n&apos;a pas pu être enregistré en CSV dans %1.</translation>
    </message>
    <message>
        <source>Report saved</source>
        <translation>Rapport enregistré</translation>
    </message>
    <message>
        <source>Print the service report</source>
        <translation>Imprimer le rapport d&apos;intervention</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Le rapport n&apos;a pas pu être imprimé.</translation>
    </message>
    <message>
        <source>Service report, %1</source>
        <translation>Rapport d&apos;intervention, %1</translation>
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
        <translation>ID(DÉC)</translation>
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
        <translation>Fréq.(MHz)</translation>
    </message>
    <message>
        <source>BS</source>
        <translation>Pile</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
</context>
<context>
    <name>SensorSettingView</name>
    <message>
        <source>Sensor ID Format</source>
        <translation>Format d&apos;ID du capteur</translation>
    </message>
    <message>
        <source>Change sensor ID format to: %1?</source>
        <translation>Changer le format d&apos;ID du capteur en : %1 ?</translation>
    </message>
</context>
<context>
    <name>ServiceReport</name>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>Atelier</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Technicien</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Roue</translation>
    </message>
    <message>
        <source>Before %1</source>
        <translation>Avant %1</translation>
    </message>
    <message>
        <source>After %1</source>
        <translation>Après %1</translation>
    </message>
    <message>
        <source>Programmed ID</source>
        <translation>ID programmé</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <source>LF</source>
        <translation>AVG</translation>
    </message>
    <message>
        <source>RF</source>
        <translation>AVD</translation>
    </message>
    <message>
        <source>RR</source>
        <translation>ARD</translation>
    </message>
    <message>
        <source>LR</source>
        <translation>ARG</translation>
    </message>
    <message>
        <source>SP</source>
        <translation>RS</translation>
    </message>
    <message>
        <source>RRO</source>
        <translation>ARDE</translation>
    </message>
    <message>
        <source>LRO</source>
        <translation>ARGE</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>Saisi</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Créé</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>USA</source>
        <translation>États-Unis</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europe</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australie</translation>
    </message>
    <message>
        <source>Korea</source>
        <translation>Corée</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japon</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Chine</translation>
    </message>
    <message>
        <source>Tire pressure sensor service report</source>
        <translation>Rapport d&apos;intervention sur les capteurs de pression des pneus</translation>
    </message>
    <message>
        <source>Tel. %1</source>
        <translation>Tél. %1</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Marque</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Sales area</source>
        <translation>Zone de vente</translation>
    </message>
    <message>
        <source>OE part</source>
        <translation>Pièce OE</translation>
    </message>
    <message>
        <source>VIN / plate</source>
        <translation>VIN / immatriculation</translation>
    </message>
    <message>
        <source>Sensor ID (DEC)</source>
        <translation>ID du capteur (DÉC)</translation>
    </message>
    <message>
        <source>Sensor ID (HEX)</source>
        <translation>ID du capteur (HEX)</translation>
    </message>
    <message>
        <source>Pressure (%1)</source>
        <translation>Pression (%1)</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Pile</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>A répondu</translation>
    </message>
    <message>
        <source>No sensor was read in this diagnosis.</source>
        <translation>Aucun capteur n&apos;a été lu lors de ce diagnostic.</translation>
    </message>
    <message>
        <source>Technician&apos;s signature</source>
        <translation>Signature du technicien</translation>
    </message>
    <message>
        <source>Written by QLM4800 on %1</source>
        <translation>Établi par QLM4800 le %1</translation>
    </message>
    <message>
        <source>! The tool flagged this value: pressure out of range or battery low.</source>
        <translation>! Valeur signalée par l&apos;outil : pression hors plage ou pile faible.</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Après</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Sensors created by the tool</source>
        <translation>Capteurs créés par l&apos;outil</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Véhicule</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Capteurs</translation>
    </message>
    <message>
        <source>Temperature (%1)</source>
        <translation>Température (%1)</translation>
    </message>
</context>
<context>
    <name>SettingTexts</name>
    <message>
        <source>Decimal</source>
        <translation>Décimal</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadécimal</translation>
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
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Sensor ID Format</source>
        <translation>Format d&apos;ID du capteur</translation>
    </message>
    <message>
        <source>Pressure Unit</source>
        <translation>Unité de pression</translation>
    </message>
    <message>
        <source>Temperature Unit</source>
        <translation>Unité de température</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Service report</source>
        <translation>Rapport d&apos;intervention</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Non défini</translation>
    </message>
</context>
<context>
    <name>StartDiagnoseView</name>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
</context>
<context>
    <name>StudyGuideInfoView</name>
    <message>
        <source>Study Guide</source>
        <translation>Guide de réapprentissage</translation>
    </message>
</context>
<context>
    <name>StudyGuideView</name>
    <message>
        <source>Study Guide</source>
        <translation>Guide de réapprentissage</translation>
    </message>
</context>
<context>
    <name>SupportVehicleView</name>
    <message>
        <source>Brand</source>
        <translation>Marque</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
</context>
<context>
    <name>TemperatureSettingView</name>
    <message>
        <source>Temperature Unit</source>
        <translation>Unité de température</translation>
    </message>
    <message>
        <source>Change temperature unit to: %1?</source>
        <translation>Changer l&apos;unité de température en : %1 ?</translation>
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
        <translation>Taille</translation>
    </message>
</context>
<context>
    <name>UpgradeFrame</name>
    <message>
        <source>All software is up to date</source>
        <translation>Tous les logiciels sont à jour</translation>
    </message>
</context>
<context>
    <name>UpgradeView</name>
    <message>
        <source>Upgrade</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>Connect devices to QLM4800 via USB ....</source>
        <translation>Connectez le QLM4800 au PC par USB ....</translation>
    </message>
    <message>
        <source>Download...</source>
        <translation>Téléchargement...</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Échec du téléchargement</translation>
    </message>
    <message>
        <source>Install...</source>
        <translation>Installation...</translation>
    </message>
    <message>
        <source>Installation Failed</source>
        <translation>Échec de l&apos;installation</translation>
    </message>
    <message>
        <source>Installation completed</source>
        <translation>Installation terminée</translation>
    </message>
</context>
<context>
    <name>UserManualView</name>
    <message>
        <source>User Manual</source>
        <translation>Manuel d&apos;utilisation</translation>
    </message>
</context>
<context>
    <name>VehicleListDelegate</name>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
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
        <translation>Pression</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Battery state</source>
        <translation>Pile</translation>
    </message>
</context>
</TS>
