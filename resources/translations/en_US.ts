<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>BlockSelectView</name>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
</context>
<context>
    <name>CheckDeviceView</name>
    <message>
        <source>Are you sure to close the application?</source>
        <translation>Are you sure to close the application?</translation>
    </message>
    <message>
        <source>Connect devices to QLM4800 via USB ....</source>
        <translation>Connect devices to QLM4800 via USB ....</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>CrashHandler</name>
    <message>
        <source>Oops, program exception, please restart and try again.</source>
        <translation>Oops, program exception, please restart and try again.</translation>
    </message>
</context>
<context>
    <name>DiagnosisWindow</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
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
        <translation>Upgrade file is corrupted!</translation>
    </message>
    <message>
        <source>Failed to update firmware!</source>
        <translation>Failed to update firmware!</translation>
    </message>
    <message>
        <source>Start to update firmware, Please do not plug out the device!</source>
        <translation>Start to update firmware, Please do not plug out the device!</translation>
    </message>
    <message>
        <source>Please plug in the device</source>
        <translation>Please plug in the device</translation>
    </message>
    <message>
        <source>Firmware updated successfully!</source>
        <translation>Firmware updated successfully!</translation>
    </message>
</context>
<context>
    <name>HomeWindow</name>
    <message>
        <source>Diagnosis</source>
        <translation>Diagnosis</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favorites</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Upgrading... You can&apos;t diagnosis</source>
        <translation>Upgrading... You can&apos;t diagnosis</translation>
    </message>
    <message>
        <source>Under diagnosis... You can&apos;t upgrade</source>
        <translation>Under diagnosis... You can&apos;t upgrade</translation>
    </message>
    <message>
        <source>Are you sure to close the application?</source>
        <translation>Are you sure to close the application?</translation>
    </message>
</context>
<context>
    <name>InputBoxView</name>
    <message>
        <source>Creat ID</source>
        <translation>Create ID</translation>
    </message>
    <message>
        <source>Please enter the sensor ID(at most %1)</source>
        <translation>Please enter the sensor ID (at most %1)</translation>
    </message>
    <message>
        <source>Sensor ID cannot be 0</source>
        <translation>Sensor ID cannot be 0</translation>
    </message>
    <message>
        <source>Sensor ID cannot be 0 or more than %1</source>
        <translation>Sensor ID cannot be 0 or more than %1</translation>
    </message>
</context>
<context>
    <name>LogoWidget</name>
    <message>
        <source>Minimize</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>NavigationBar</name>
    <message>
        <source>Diagnosis</source>
        <translation>Diagnosis</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favorites</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>StartDiagnoseView</name>
    <message>
        <source>Loading...</source>
        <translation>Loading...</translation>
    </message>
</context>
</TS>
