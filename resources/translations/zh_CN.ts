<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutSettingView</name>
    <message>
        <source>Product Model</source>
        <translation>产品型号</translation>
    </message>
    <message>
        <source>App Version</source>
        <translation>软件版本</translation>
    </message>
    <message>
        <source>Vehicle Version</source>
        <translation>车型版本</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>固件版本</translation>
    </message>
    <message>
        <source>BOOT Version</source>
        <translation>BOOT版本</translation>
    </message>
    <message>
        <source>TPMS LIB Version</source>
        <translation>TPMS库版本</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Copyright © 2026 %1. All rights reserved.</source>
        <translation>版权所有 © 2026 %1。保留所有权利。</translation>
    </message>
</context>
<context>
    <name>ActivateInfoModel</name>
    <message>
        <source>LF</source>
        <translation>左前</translation>
    </message>
    <message>
        <source>RF</source>
        <translation>右前</translation>
    </message>
    <message>
        <source>RR</source>
        <translation>右后</translation>
    </message>
    <message>
        <source>LR</source>
        <translation>左后</translation>
    </message>
    <message>
        <source>SP</source>
        <translation>备胎</translation>
    </message>
    <message>
        <source>RRO</source>
        <translation>右后外</translation>
    </message>
    <message>
        <source>LRO</source>
        <translation>左后外</translation>
    </message>
</context>
<context>
    <name>AutoProgramView</name>
    <message>
        <source>Keep the distance between the sensor and QLM4800 within 0~20cm</source>
        <translation>传感器与QLM4800的距离请保持在0~20cm以内</translation>
    </message>
    <message>
        <source>Can program 1-16 sensor at the same time</source>
        <translation>可同时编程1-16个传感器</translation>
    </message>
    <message>
        <source>Program ID</source>
        <translation>编程ID</translation>
    </message>
</context>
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
    <name>CloneProgramView</name>
    <message>
        <source>Keep the distance between the sensor and QLM4800 within 0~20cm</source>
        <translation>传感器与QLM4800的距离请保持在0~20cm以内</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>轮胎</translation>
    </message>
    <message>
        <source>Program ID(HEX)</source>
        <translation>编程ID(十六进制)</translation>
    </message>
    <message>
        <source>Program ID(DEC)</source>
        <translation>编程ID(十进制)</translation>
    </message>
    <message>
        <source>Activate ID(HEX)</source>
        <translation>激活ID(十六进制)</translation>
    </message>
    <message>
        <source>Activate ID(DEC)</source>
        <translation>激活ID(十进制)</translation>
    </message>
</context>
<context>
    <name>Code</name>
    <message>
        <source>No connection to the update service.</source>
        <translation>无法连接更新服务。</translation>
    </message>
    <message>
        <source>The update service did not answer in time.</source>
        <translation>更新服务未及时响应。</translation>
    </message>
    <message>
        <source>The update service answered with status %1.</source>
        <translation>更新服务返回状态 %1。</translation>
    </message>
</context>
<context>
    <name>CollectionView</name>
    <message>
        <source>(%1)</source>
        <translation>（%1）</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>Diagnosis... You can&apos;t switch models</source>
        <translation>诊断中……无法切换车型</translation>
    </message>
    <message>
        <source>Collected</source>
        <translation>已收藏</translation>
    </message>
    <message>
        <source>Collection cancelled</source>
        <translation>已取消收藏</translation>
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
    <message>
        <source>The last update could not be started. The version before it has been restored.</source>
        <translation>最近一次更新无法启动，已恢复之前的版本。</translation>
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
    <name>HelpView</name>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>用户手册</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>How to use QLM4800 software</source>
        <translation>如何使用QLM4800软件</translation>
    </message>
    <message>
        <source>Outdoor test - How to use QLM4800 device</source>
        <translation>户外测试——如何使用QLM4800设备</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>链接</translation>
    </message>
    <message>
        <source>Not available yet</source>
        <translation>暂不可用</translation>
    </message>
</context>
<context>
    <name>HomeWindow</name>
    <message>
        <source>Diagnosis</source>
        <translation>诊断</translation>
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
    <name>LanguageSettingView</name>
    <message>
        <source>Upgrading... You can&apos;t change language</source>
        <translation>升级中……无法切换语言</translation>
    </message>
    <message>
        <source>Diagnosis... You can&apos;t change language</source>
        <translation>诊断中……无法切换语言</translation>
    </message>
    <message>
        <source>Are you sure to change the language to %1?</source>
        <translation>确定将语言切换为%1吗？</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
    <name>ManualProgramView</name>
    <message>
        <source>Keep the distance between the sensor and QLM4800 within 0~20cm</source>
        <translation>传感器与QLM4800的距离请保持在0~20cm以内</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>轮胎</translation>
    </message>
    <message>
        <source>Program ID(HEX)</source>
        <translation>编程ID(十六进制)</translation>
    </message>
    <message>
        <source>Program ID(DEC)</source>
        <translation>编程ID(十进制)</translation>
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
    <name>PressureUnitSettingView</name>
    <message>
        <source>Pressure Unit</source>
        <translation>压力单位</translation>
    </message>
    <message>
        <source>Change Pressure unit to: %1?</source>
        <translation>将压力单位改为：%1？</translation>
    </message>
</context>
<context>
    <name>ProductAction</name>
    <message>
        <source>The address of the update service &quot;%1&quot; cannot be used.</source>
        <translation>更新服务地址“%1”不可用。</translation>
    </message>
    <message>
        <source>The update service did not answer within %1 seconds.</source>
        <translation>更新服务在 %1 秒内未响应。</translation>
    </message>
    <message>
        <source>The update service sent an answer that is far too large.</source>
        <translation>更新服务的响应过大。</translation>
    </message>
    <message>
        <source>No connection to the update service. Check the PC&apos;s internet connection.</source>
        <translation>无法连接更新服务。请检查电脑的网络连接。</translation>
    </message>
    <message>
        <source>The update service sent an answer that cannot be read.</source>
        <translation>无法读取更新服务的响应。</translation>
    </message>
</context>
<context>
    <name>ReportSettingView</name>
    <message>
        <source>Choose the shop&apos;s logo</source>
        <translation>选择店铺标志</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>图片 (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>%1 is larger than 5 MB. Please choose a smaller picture.</source>
        <translation>%1 大于 5 MB，请选择较小的图片。</translation>
    </message>
    <message>
        <source>%1 has too many pixels. Please choose a smaller picture.</source>
        <translation>%1 像素过多，请选择较小的图片。</translation>
    </message>
    <message>
        <source>%1 is not a PNG, JPEG or BMP picture, or it is damaged.</source>
        <translation>%1 不是 PNG、JPEG 或 BMP 图片，或已损坏。</translation>
    </message>
    <message>
        <source>The logo could not be saved as %1.</source>
        <translation>无法将标志保存为 %1。</translation>
    </message>
    <message>
        <source>Remove the shop&apos;s logo from the service report?</source>
        <translation>从服务报告中移除店铺标志？</translation>
    </message>
    <message>
        <source>The logo file %1 could not be deleted.</source>
        <translation>无法删除标志文件 %1。</translation>
    </message>
    <message>
        <source>Service report</source>
        <translation>服务报告</translation>
    </message>
    <message>
        <source>Shop name</source>
        <translation>店铺名称</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>技师</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>标志</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>选择…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Printed at the top of every service report.
Logo: a PNG, JPEG or BMP picture of at most 5 MB.</source>
        <translation>打印在每份服务报告的顶部。
标志：PNG、JPEG 或 BMP 图片，最大 5 MB。</translation>
    </message>
    <message>
        <source>No logo</source>
        <translation>无标志</translation>
    </message>
    <message>
        <source>Logo file missing</source>
        <translation>标志文件缺失</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>ReportView</name>
    <message>
        <source>Service report</source>
        <translation>服务报告</translation>
    </message>
    <message>
        <source>VIN or licence plate (optional)</source>
        <translation>VIN 或车牌号（可选）</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>保存 PDF</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>保存 CSV</translation>
    </message>
    <message>
        <source>Saved reports</source>
        <translation>已保存的报告</translation>
    </message>
    <message>
        <source>No report of this vehicle has been saved yet.</source>
        <translation>此车辆尚未保存任何报告。</translation>
    </message>
    <message>
        <source>The report could not be saved as PDF in %1.</source>
        <translation>无法将报告以 PDF 格式保存到 %1。</translation>
    </message>
    <message>
        <source>The report could not be saved as CSV in %1.</source>
        <translation>无法将报告以 CSV 格式保存到 %1。</translation>
    </message>
    <message>
        <source>Report saved</source>
        <translation>报告已保存</translation>
    </message>
    <message>
        <source>Print the service report</source>
        <translation>打印服务报告</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>无法打印报告。</translation>
    </message>
    <message>
        <source>Service report, %1</source>
        <translation>服务报告，%1</translation>
    </message>
</context>
<context>
    <name>SensorActivateView</name>
    <message>
        <source>ID(HEX)</source>
        <translation>ID(十六进制)</translation>
    </message>
    <message>
        <source>ID(DEC)</source>
        <translation>ID(十进制)</translation>
    </message>
    <message>
        <source>P(Kpa)</source>
        <translation>压力(kPa)</translation>
    </message>
    <message>
        <source>P(Psi)</source>
        <translation>压力(psi)</translation>
    </message>
    <message>
        <source>P(Bar)</source>
        <translation>压力(bar)</translation>
    </message>
    <message>
        <source>T(°C)</source>
        <translation>温度°C</translation>
    </message>
    <message>
        <source>T(°F)</source>
        <translation>温度°F</translation>
    </message>
    <message>
        <source>Freq(MHz)</source>
        <translation>频率(MHz)</translation>
    </message>
    <message>
        <source>BS</source>
        <translation>电池</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>报告</translation>
    </message>
</context>
<context>
    <name>SensorSettingView</name>
    <message>
        <source>Sensor ID Format</source>
        <translation>传感器ID格式</translation>
    </message>
    <message>
        <source>Change sensor ID format to: %1?</source>
        <translation>将传感器ID格式改为：%1？</translation>
    </message>
</context>
<context>
    <name>ServiceReport</name>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>店铺</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>技师</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>车轮</translation>
    </message>
    <message>
        <source>Before %1</source>
        <translation>之前 %1</translation>
    </message>
    <message>
        <source>After %1</source>
        <translation>之后 %1</translation>
    </message>
    <message>
        <source>Programmed ID</source>
        <translation>已编程 ID</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>方式</translation>
    </message>
    <message>
        <source>LF</source>
        <translation>左前</translation>
    </message>
    <message>
        <source>RF</source>
        <translation>右前</translation>
    </message>
    <message>
        <source>RR</source>
        <translation>右后</translation>
    </message>
    <message>
        <source>LR</source>
        <translation>左后</translation>
    </message>
    <message>
        <source>SP</source>
        <translation>备胎</translation>
    </message>
    <message>
        <source>RRO</source>
        <translation>右后外</translation>
    </message>
    <message>
        <source>LRO</source>
        <translation>左后外</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>手动输入</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>自动生成</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>USA</source>
        <translation>美国</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>欧洲</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>澳大利亚</translation>
    </message>
    <message>
        <source>Korea</source>
        <translation>韩国</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>日本</translation>
    </message>
    <message>
        <source>China</source>
        <translation>中国</translation>
    </message>
    <message>
        <source>Tire pressure sensor service report</source>
        <translation>胎压传感器服务报告</translation>
    </message>
    <message>
        <source>Tel. %1</source>
        <translation>电话 %1</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>品牌</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>车型</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年份</translation>
    </message>
    <message>
        <source>Sales area</source>
        <translation>销售区域</translation>
    </message>
    <message>
        <source>OE part</source>
        <translation>原厂配件</translation>
    </message>
    <message>
        <source>VIN / plate</source>
        <translation>VIN / 车牌</translation>
    </message>
    <message>
        <source>Sensor ID (DEC)</source>
        <translation>传感器 ID (DEC)</translation>
    </message>
    <message>
        <source>Sensor ID (HEX)</source>
        <translation>传感器 ID (HEX)</translation>
    </message>
    <message>
        <source>Pressure (%1)</source>
        <translation>压力 (%1)</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>电池</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>已响应</translation>
    </message>
    <message>
        <source>No sensor was read in this diagnosis.</source>
        <translation>本次诊断未读取任何传感器。</translation>
    </message>
    <message>
        <source>Technician&apos;s signature</source>
        <translation>技师签名</translation>
    </message>
    <message>
        <source>Written by QLM4800 on %1</source>
        <translation>由 QLM4800 于 %1 生成</translation>
    </message>
    <message>
        <source>! The tool flagged this value: pressure out of range or battery low.</source>
        <translation>! 工具标记的数值：压力超出范围或电池电量低。</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>之前</translation>
    </message>
    <message>
        <source>After</source>
        <translation>之后</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>读取</translation>
    </message>
    <message>
        <source>Sensors created by the tool</source>
        <translation>工具生成的传感器</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>车辆</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>传感器</translation>
    </message>
    <message>
        <source>Temperature (%1)</source>
        <translation>温度 (%1)</translation>
    </message>
</context>
<context>
    <name>SettingTexts</name>
    <message>
        <source>Decimal</source>
        <translation>十进制</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>十六进制</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>摄氏度</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>华氏度</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Sensor ID Format</source>
        <translation>传感器ID格式</translation>
    </message>
    <message>
        <source>Pressure Unit</source>
        <translation>压力单位</translation>
    </message>
    <message>
        <source>Temperature Unit</source>
        <translation>温度单位</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Service report</source>
        <translation>服务报告</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>未设置</translation>
    </message>
</context>
<context>
    <name>StartDiagnoseView</name>
    <message>
        <source>Loading...</source>
        <translation>加载中...</translation>
    </message>
</context>
<context>
    <name>StudyGuideInfoView</name>
    <message>
        <source>Study Guide</source>
        <translation>学习指引</translation>
    </message>
</context>
<context>
    <name>StudyGuideView</name>
    <message>
        <source>Study Guide</source>
        <translation>学习指引</translation>
    </message>
</context>
<context>
    <name>SupportVehicleView</name>
    <message>
        <source>Brand</source>
        <translation>品牌</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>车型</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年款</translation>
    </message>
</context>
<context>
    <name>TemperatureSettingView</name>
    <message>
        <source>Temperature Unit</source>
        <translation>温度单位</translation>
    </message>
    <message>
        <source>Change temperature unit to: %1?</source>
        <translation>将温度单位改为：%1？</translation>
    </message>
</context>
<context>
    <name>UpgradeDetailWidget</name>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
</context>
<context>
    <name>UpgradeFrame</name>
    <message>
        <source>All software is up to date</source>
        <translation>所有软件均为最新</translation>
    </message>
</context>
<context>
    <name>UpgradeView</name>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Connect devices to QLM4800 via USB ....</source>
        <translation>请通过 USB 将 QLM4800 连接到电脑 ....</translation>
    </message>
    <message>
        <source>Download...</source>
        <translation>下载中...</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>下载失败</translation>
    </message>
    <message>
        <source>Install...</source>
        <translation>安装中...</translation>
    </message>
    <message>
        <source>Installation Failed</source>
        <translation>安装失败</translation>
    </message>
    <message>
        <source>Installation completed</source>
        <translation>安装完成</translation>
    </message>
</context>
<context>
    <name>UserManualView</name>
    <message>
        <source>User Manual</source>
        <translation>用户手册</translation>
    </message>
</context>
<context>
    <name>VehicleListDelegate</name>
    <message>
        <source>Report</source>
        <translation>报告</translation>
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
        <translation>压力</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Battery state</source>
        <translation>电池状态</translation>
    </message>
</context>
</TS>
