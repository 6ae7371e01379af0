<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutSettingView</name>
    <message>
        <source>Product Model</source>
        <translation>Modelo de producto</translation>
    </message>
    <message>
        <source>App Version</source>
        <translation>Versión de la aplicación</translation>
    </message>
    <message>
        <source>Vehicle Version</source>
        <translation>Versión de vehículos</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Versión de firmware</translation>
    </message>
    <message>
        <source>BOOT Version</source>
        <translation>Versión de BOOT</translation>
    </message>
    <message>
        <source>TPMS LIB Version</source>
        <translation>Versión de TPMS LIB</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Copyright © 2026 %1. All rights reserved.</source>
        <translation>Copyright © 2026 %1. Todos los derechos reservados.</translation>
    </message>
</context>
<context>
    <name>ActivateInfoModel</name>
    <message>
        <source>LF</source>
        <translation>DI</translation>
    </message>
    <message>
        <source>RF</source>
        <translation>DD</translation>
    </message>
    <message>
        <source>RR</source>
        <translation>TD</translation>
    </message>
    <message>
        <source>LR</source>
        <translation>TI</translation>
    </message>
    <message>
        <source>SP</source>
        <translation>RE</translation>
    </message>
    <message>
        <source>RRO</source>
        <translation>TDE</translation>
    </message>
    <message>
        <source>LRO</source>
        <translation>TIE</translation>
    </message>
</context>
<context>
    <name>AutoProgramView</name>
    <message>
        <source>Keep the distance between the sensor and QLM4800 within 0~20cm</source>
        <translation>Mantenga una distancia de 0~20 cm entre el sensor y el QLM4800</translation>
    </message>
    <message>
        <source>Can program 1-16 sensor at the same time</source>
        <translation>Se pueden programar de 1 a 16 sensores a la vez</translation>
    </message>
    <message>
        <source>Program ID</source>
        <translation>ID a programar</translation>
    </message>
</context>
<context>
    <name>BlockSelectView</name>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
</context>
<context>
    <name>CheckDeviceView</name>
    <message>
        <source>Are you sure to close the application?</source>
        <translation>¿Seguro que desea cerrar la aplicación?</translation>
    </message>
    <message>
        <source>Connect devices to QLM4800 via USB ....</source>
        <translation>Conecte el QLM4800 al PC por USB ....</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>CloneProgramView</name>
    <message>
        <source>Keep the distance between the sensor and QLM4800 within 0~20cm</source>
        <translation>Mantenga una distancia de 0~20 cm entre el sensor y el QLM4800</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Rueda</translation>
    </message>
    <message>
        <source>Program ID(HEX)</source>
        <translation>ID a programar(HEX)</translation>
    </message>
    <message>
        <source>Program ID(DEC)</source>
        <translation>ID a programar(DEC)</translation>
    </message>
    <message>
        <source>Activate ID(HEX)</source>
        <translation>ID leído(HEX)</translation>
    </message>
    <message>
        <source>Activate ID(DEC)</source>
        <translation>ID leído(DEC)</translation>
    </message>
</context>
<context>
    <name>Code</name>
    <message>
        <source>No connection to the update service.</source>
        <translation>Sin conexión con el servicio de actualización.</translation>
    </message>
    <message>
        <source>The update service did not answer in time.</source>
        <translation>El servicio de actualización no respondió a tiempo.</translation>
    </message>
    <message>
        <source>The update service answered with status %1.</source>
        <translation>El servicio de actualización respondió con el estado %1.</translation>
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
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Diagnosis... You can&apos;t switch models</source>
        <translation>Diagnóstico en curso... No puede cambiar de vehículo</translation>
    </message>
    <message>
        <source>Collected</source>
        <translation>Añadido a favoritos</translation>
    </message>
    <message>
        <source>Collection cancelled</source>
        <translation>Quitado de favoritos</translation>
    </message>
</context>
<context>
    <name>CrashHandler</name>
    <message>
        <source>Oops, program exception, please restart and try again.</source>
        <translation>Vaya, se ha producido un error del programa. Reinícielo e inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>DiagnosisWindow</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>The last update could not be started. The version before it has been restored.</source>
        <translation>No se pudo iniciar la última actualización. Se ha restaurado la versión anterior.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>¡El archivo de actualización está dañado!</translation>
    </message>
    <message>
        <source>Failed to update firmware!</source>
        <translation>¡No se pudo actualizar el firmware!</translation>
    </message>
    <message>
        <source>Start to update firmware, Please do not plug out the device!</source>
        <translation>Actualizando el firmware. ¡No desconecte el dispositivo!</translation>
    </message>
    <message>
        <source>Please plug in the device</source>
        <translation>Conecte el dispositivo</translation>
    </message>
    <message>
        <source>Firmware updated successfully!</source>
        <translation>¡Firmware actualizado correctamente!</translation>
    </message>
</context>
<context>
    <name>HelpView</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Manual de usuario</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>How to use QLM4800 software</source>
        <translation>Cómo usar el software QLM4800</translation>
    </message>
    <message>
        <source>Outdoor test - How to use QLM4800 device</source>
        <translation>Prueba en exterior: cómo usar el QLM4800</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Enlace</translation>
    </message>
    <message>
        <source>Not available yet</source>
        <translation>Aún no disponible</translation>
    </message>
</context>
<context>
    <name>HomeWindow</name>
    <message>
        <source>Diagnosis</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Upgrading... You can&apos;t diagnosis</source>
        <translation>Actualizando... No se puede realizar el diagnóstico</translation>
    </message>
    <message>
        <source>Under diagnosis... You can&apos;t upgrade</source>
        <translation>Diagnóstico en curso... No se puede actualizar</translation>
    </message>
    <message>
        <source>Are you sure to close the application?</source>
        <translation>¿Seguro que desea cerrar la aplicación?</translation>
    </message>
</context>
<context>
    <name>InputBoxView</name>
    <message>
        <source>Creat ID</source>
        <translation>Crear ID</translation>
    </message>
    <message>
        <source>Please enter the sensor ID(at most %1)</source>
        <translation>Introduzca el ID del sensor (como máximo %1)</translation>
    </message>
    <message>
        <source>Sensor ID cannot be 0</source>
        <translation>El ID del sensor no puede ser 0</translation>
    </message>
    <message>
        <source>Sensor ID cannot be 0 or more than %1</source>
        <translation>El ID del sensor no puede ser 0 ni mayor que %1</translation>
    </message>
</context>
<context>
    <name>LanguageSettingView</name>
    <message>
        <source>Upgrading... You can&apos;t change language</source>
        <translation>Actualización en curso... No puede cambiar el idioma</translation>
    </message>
    <message>
        <source>Diagnosis... You can&apos;t change language</source>
        <translation>Diagnóstico en curso... No puede cambiar el idioma</translation>
    </message>
    <message>
        <source>Are you sure to change the language to %1?</source>
        <translation>¿Seguro que desea cambiar el idioma a %1?</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>LogoWidget</name>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>ManualProgramView</name>
    <message>
        <source>Keep the distance between the sensor and QLM4800 within 0~20cm</source>
        <translation>Mantenga una distancia de 0~20 cm entre el sensor y el QLM4800</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Rueda</translation>
    </message>
    <message>
        <source>Program ID(HEX)</source>
        <translation>ID a programar(HEX)</translation>
    </message>
    <message>
        <source>Program ID(DEC)</source>
        <translation>ID a programar(DEC)</translation>
    </message>
</context>
<context>
    <name>NavigationBar</name>
    <message>
        <source>Diagnosis</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>PressureUnitSettingView</name>
    <message>
        <source>Pressure Unit</source>
        <translation>Unidad de presión</translation>
    </message>
    <message>
        <source>Change Pressure unit to: %1?</source>
        <translation>¿Cambiar la unidad de presión a: %1?</translation>
    </message>
</context>
<context>
    <name>ProductAction</name>
    <message>
        <source>The address of the update service &quot;%1&quot; cannot be used.</source>
        <translation>La dirección del servicio de actualización &quot;%1&quot; no es válida.</translation>
    </message>
    <message>
        <source>The update service did not answer within %1 seconds.</source>
        <translation>El servicio de actualización no respondió en %1 segundos.</translation>
    </message>
    <message>
        <source>The update service sent an answer that is far too large.</source>
        <translation>La respuesta del servicio de actualización es demasiado grande.</translation>
    </message>
    <message>
        <source>No connection to the update service. Check the PC&apos;s internet connection.</source>
        <translation>Sin conexión con el servicio de actualización. Compruebe la conexión a Internet del PC.</translation>
    </message>
    <message>
        <source>The update service sent an answer that cannot be read.</source>
        <translation>La respuesta del servicio de actualización no se puede leer.</translation>
    </message>
</context>
<context>
    <name>ReportSettingView</name>
    <message>
        <source>Choose the shop&apos;s logo</source>
        <translation>Elegir el logotipo del taller</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>%1 is larger than 5 MB. Please choose a smaller picture.</source>
        <translation>%1 ocupa más de 5 MB. Elija una imagen más pequeña.</translation>
    </message>
    <message>
        <source>%1 has too many pixels. Please choose a smaller picture.</source>
        <translation>%1 tiene demasiados píxeles. Elija una imagen más pequeña.</translation>
    </message>
    <message>
        <source>%1 is not a PNG, JPEG or BMP picture, or it is damaged.</source>
        <translation>%1 no es una imagen PNG, JPEG o BMP, o está dañada.</translation>
    </message>
    <message>
        <source>The logo could not be saved as %1.</source>
        <translation>No se pudo guardar el logotipo como %1.</translation>
    </message>
    <message>
        <source>Remove the shop&apos;s logo from the service report?</source>
        <translation>¿Quitar el logotipo del taller del informe de servicio?</translation>
    </message>
    <message>
        <source>The logo file %1 could not be deleted.</source>
        <translation>No se pudo borrar el archivo del logotipo %1.</translation>
    </message>
    <message>
        <source>Service report</source>
        <translation>Informe de servicio</translation>
    </message>
    <message>
        <source>Shop name</source>
        <translation>Nombre del taller</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Técnico</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logotipo</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Printed at the top of every service report.
Logo: a PNG, JPEG or BMP picture of at most 5 MB.</source>
        <translation>Se imprime en la parte superior de cada informe de servicio.
Logotipo: una imagen PNG, JPEG o BMP de 5 MB como máximo.</translation>
    </message>
    <message>
        <source>No logo</source>
        <translation>Sin logotipo</translation>
    </message>
    <message>
        <source>Logo file missing</source>
        <translation>Falta el archivo del logotipo</translation>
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
        <translation>Informe de servicio</translation>
    </message>
    <message>
        <source>VIN or licence plate (optional)</source>
        <translation>VIN o matrícula (opcional)</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Guardar PDF</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Guardar CSV</translation>
    </message>
    <message>
        <source>Saved reports</source>
        <translation>Informes guardados</translation>
    </message>
    <message>
        <source>No report of this vehicle has been saved yet.</source>
        <translation>Aún no se ha guardado ningún informe de este vehículo.</translation>
    </message>
    <message>
        <source>The report could not be saved as PDF in %1.</source>
        <translation>No se pudo guardar el informe como PDF en %1.</translation>
    </message>
    <message>
        <source>The report could not be saved as CSV in %1.</source>
        <translation>No se pudo guardar el informe como CSV en %1.</translation>
    </message>
    <message>
        <source>Report saved</source>
        <translation>Informe guardado</translation>
    </message>
    <message>
        <source>Print the service report</source>
        <translation>Imprimir el informe de servicio</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>No se pudo imprimir el informe.</translation>
    </message>
    <message>
        <source>Service report, %1</source>
        <translation>Informe de servicio, %1</translation>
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
        <translation>Frec.(MHz)</translation>
    </message>
    <message>
        <source>BS</source>
        <translation>Bat.</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
</context>
<context>
    <name>SensorSettingView</name>
    <message>
        <source>Sensor ID Format</source>
        <translation>Formato de ID de sensor</translation>
    </message>
    <message>
        <source>Change sensor ID format to: %1?</source>
        <translation>¿Cambiar el formato de ID de sensor a: %1?</translation>
    </message>
</context>
<context>
    <name>ServiceReport</name>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>Taller</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Técnico</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Rueda</translation>
    </message>
    <message>
        <source>Before %1</source>
        <translation>Antes %1</translation>
    </message>
    <message>
        <source>After %1</source>
        <translation>Después %1</translation>
    </message>
    <message>
        <source>Programmed ID</source>
        <translation>ID programado</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>LF</source>
        <translation>DI</translation>
    </message>
    <message>
        <source>RF</source>
        <translation>DD</translation>
    </message>
    <message>
        <source>RR</source>
        <translation>TD</translation>
    </message>
    <message>
        <source>LR</source>
        <translation>TI</translation>
    </message>
    <message>
        <source>SP</source>
        <translation>RE</translation>
    </message>
    <message>
        <source>RRO</source>
        <translation>TDE</translation>
    </message>
    <message>
        <source>LRO</source>
        <translation>TIE</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>Introducido</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>USA</source>
        <translation>EE. UU.</translation>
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
        <translation>Japón</translation>
    </message>
    <message>
        <source>China</source>
        <translation>China</translation>
    </message>
    <message>
        <source>Tire pressure sensor service report</source>
        <translation>Informe de servicio de sensores de presión de neumáticos</translation>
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
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Sales area</source>
        <translation>Zona de venta</translation>
    </message>
    <message>
        <source>OE part</source>
        <translation>Pieza OE</translation>
    </message>
    <message>
        <source>VIN / plate</source>
        <translation>VIN / matrícula</translation>
    </message>
    <message>
        <source>Sensor ID (DEC)</source>
        <translation>ID del sensor (DEC)</translation>
    </message>
    <message>
        <source>Sensor ID (HEX)</source>
        <translation>ID del sensor (HEX)</translation>
    </message>
    <message>
        <source>Pressure (%1)</source>
        <translation>Presión (%1)</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batería</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Respondió</translation>
    </message>
    <message>
        <source>No sensor was read in this diagnosis.</source>
        <translation>En este diagnóstico no se leyó ningún sensor.</translation>
    </message>
    <message>
        <source>Technician&apos;s signature</source>
        <translation>Firma del técnico</translation>
    </message>
    <message>
        <source>Written by QLM4800 on %1</source>
        <translation>Generado por QLM4800 el %1</translation>
    </message>
    <message>
        <source>! The tool flagged this value: pressure out of range or battery low.</source>
        <translation>! Valor señalado por la herramienta: presión fuera de rango o batería baja.</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Después</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lectura</translation>
    </message>
    <message>
        <source>Sensors created by the tool</source>
        <translation>Sensores creados por la herramienta</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Vehículo</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensores</translation>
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
        <translation>Decimal</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadecimal</translation>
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
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Sensor ID Format</source>
        <translation>Formato de ID de sensor</translation>
    </message>
    <message>
        <source>Pressure Unit</source>
        <translation>Unidad de presión</translation>
    </message>
    <message>
        <source>Temperature Unit</source>
        <translation>Unidad de temperatura</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Service report</source>
        <translation>Informe de servicio</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Sin definir</translation>
    </message>
</context>
<context>
    <name>StartDiagnoseView</name>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
</context>
<context>
    <name>StudyGuideInfoView</name>
    <message>
        <source>Study Guide</source>
        <translation>Guía de reaprendizaje</translation>
    </message>
</context>
<context>
    <name>StudyGuideView</name>
    <message>
        <source>Study Guide</source>
        <translation>Guía de reaprendizaje</translation>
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
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
</context>
<context>
    <name>TemperatureSettingView</name>
    <message>
        <source>Temperature Unit</source>
        <translation>Unidad de temperatura</translation>
    </message>
    <message>
        <source>Change temperature unit to: %1?</source>
        <translation>¿Cambiar la unidad de temperatura a: %1?</translation>
    </message>
</context>
<context>
    <name>UpgradeDetailWidget</name>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
</context>
<context>
    <name>UpgradeFrame</name>
    <message>
        <source>All software is up to date</source>
        <translation>Todo el software está actualizado</translation>
    </message>
</context>
<context>
    <name>UpgradeView</name>
    <message>
        <source>Upgrade</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar lista</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Connect devices to QLM4800 via USB ....</source>
        <translation>Conecte el QLM4800 al PC por USB ....</translation>
    </message>
    <message>
        <source>Download...</source>
        <translation>Descargando...</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Error de descarga</translation>
    </message>
    <message>
        <source>Install...</source>
        <translation>Instalando...</translation>
    </message>
    <message>
        <source>Installation Failed</source>
        <translation>Error de instalación</translation>
    </message>
    <message>
        <source>Installation completed</source>
        <translation>Instalación completada</translation>
    </message>
</context>
<context>
    <name>UserManualView</name>
    <message>
        <source>User Manual</source>
        <translation>Manual de usuario</translation>
    </message>
</context>
<context>
    <name>VehicleListDelegate</name>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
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
        <translation>Presión</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Battery state</source>
        <translation>Batería</translation>
    </message>
</context>
</TS>
