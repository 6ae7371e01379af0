<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BlockSelectView</name>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
</context>
<context>
    <name>CheckDeviceView</name>
    <message>
        <source>Are you sure to close the application?</source>
        <translation>确定要关闭应用程序吗？</translation>
    </message>
    <message>
        <source>Connect devices to QLM4800 via USB ....</source>
        <translation>请通过 USB 将 QLM4800 连接到电脑 ....</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>CrashHandler</name>
    <message>
        <source>Oops, program exception, please restart and try again.</source>
        <translation>哎呀，程序出现异常，请重新启动后再试。</translation>
    </message>
</context>
<context>
    <name>DiagnosisWindow</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdate</name>
    <message>
        <source>Upgrade file is corrupted!</source>
        <translation>升级文件已损坏！</translation>
    </message>
    <message>
        <source>Failed to update firmware!</source>
        <translation>固件升级失败！</translation>
    </message>
    <message>
        <source>Start to update firmware, Please do not plug out the device!</source>
        <translation>开始升级固件，请勿拔出设备！</translation>
    </message>
    <message>
        <source>Please plug in the device</source>
        <translation>请插入设备</translation>
    </message>
    <message>
        <source>Firmware updated successfully!</source>
        <translation>固件升级成功！</translation>
    </message>
</context>
<context>
    <name>HomeWindow</name>
    <message>
        <source>Diagnosis</source>
        <translation>诊断</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Upgrading... You can&apos;t diagnosis</source>
        <translation>正在升级……无法进行诊断</translation>
    </message>
    <message>
        <source>Under diagnosis... You can&apos;t upgrade</source>
        <translation>正在诊断……无法升级</translation>
    </message>
    <message>
        <source>Are you sure to close the application?</source>
        <translation>确定要关闭应用程序吗？</translation>
    </message>
</context>
<context>
    <name>InputBoxView</name>
    <message>
        <source>Creat ID</source>
        <translation>创建ID</translation>
    </message>
    <message>
        <source>Please enter the sensor ID(at most %1)</source>
        <translation>请输入传感器ID（最多%1）</translation>
    </message>
    <message>
        <source>Sensor ID cannot be 0</source>
        <translation>传感器ID不能为0</translation>
    </message>
    <message>
        <source>Sensor ID cannot be 0 or more than %1</source>
        <translation>传感器ID不能为0或大于%1</translation>
    </message>
</context>
<context>
    <name>LogoWidget</name>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>NavigationBar</name>
    <message>
        <source>Diagnosis</source>
        <translation>诊断</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
</context>
<context>
    <name>StartDiagnoseView</name>
    <message>
        <source>Loading...</source>
        <translation>加载中...</translation>
    </message>
</context>
</TS>
