<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AboutSettingView</name>
    <message>
        <source>Product Model</source>
        <translation>Модель изделия</translation>
    </message>
    <message>
        <source>App Version</source>
        <translation>Версия приложения</translation>
    </message>
    <message>
        <source>Vehicle Version</source>
        <translation>Версия данных автомобилей</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Версия прошивки</translation>
    </message>
    <message>
        <source>BOOT Version</source>
        <translation>Версия BOOT</translation>
    </message>
    <message>
        <source>TPMS LIB Version</source>
        <translation>Версия TPMS LIB</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Copyright © 2026 %1. All rights reserved.</source>
        <translation>© 2026 %1. Все права защищены.</translation>
    </message>
</context>
<context>
    <name>ActivateInfoModel</name>
    <message>
        <source>LF</source>
        <translation>ЛП</translation>
    </message>
    <message>
        <source>RF</source>
        <translation>ПП</translation>
    </message>
    <message>
        <source>RR</source>
        <translation>ПЗ</translation>
    </message>
    <message>
        <source>LR</source>
        <translation>ЛЗ</translation>
    </message>
    <message>
        <source>SP</source>
        <translation>ЗАП</translation>
    </message>
    <message>
        <source>RRO</source>
        <translation>ПЗН</translation>
    </message>
    <message>
        <source>LRO</source>
        <translation>ЛЗН</translation>
    </message>
</context>
<context>
    <name>AutoProgramView</name>
    <message>
        <source>Keep the distance between the sensor and QLM4800 within 0~20cm</source>
        <translation>Держите датчик на расстоянии 0~20 см от QLM4800</translation>
    </message>
    <message>
        <source>Can program 1-16 sensor at the same time</source>
        <translation>Можно программировать от 1 до 16 датчиков одновременно</translation>
    </message>
    <message>
        <source>Program ID</source>
        <translation>Новый ID</translation>
    </message>
</context>
<context>
    <name>BlockSelectView</name>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
</context>
<context>
    <name>CheckDeviceView</name>
    <message>
        <source>Are you sure to close the application?</source>
        <translation>Вы уверены, что хотите закрыть приложение?</translation>
    </message>
    <message>
        <source>Connect devices to QLM4800 via USB ....</source>
        <translation>Подключите QLM4800 к компьютеру через USB ....</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>CloneProgramView</name>
    <message>
        <source>Keep the distance between the sensor and QLM4800 within 0~20cm</source>
        <translation>Держите датчик на расстоянии 0~20 см от QLM4800</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Колесо</translation>
    </message>
    <message>
        <source>Program ID(HEX)</source>
        <translation>Новый ID(HEX)</translation>
    </message>
    <message>
        <source>Program ID(DEC)</source>
        <translation>Новый ID(DEC)</translation>
    </message>
    <message>
        <source>Activate ID(HEX)</source>
        <translation>Считанный ID(HEX)</translation>
    </message>
    <message>
        <source>Activate ID(DEC)</source>
        <translation>Считанный ID(DEC)</translation>
    </message>
</context>
<context>
    <name>Code</name>
    <message>
        <source>No connection to the update service.</source>
        <translation>Нет соединения со службой обновления.</translation>
    </message>
    <message>
        <source>The update service did not answer in time.</source>
        <translation>Служба обновления не ответила вовремя.</translation>
    </message>
    <message>
        <source>The update service answered with status %1.</source>
        <translation>Служба обновления ответила с кодом %1.</translation>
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
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Diagnosis... You can&apos;t switch models</source>
        <translation>Идёт диагностика... Сменить автомобиль нельзя</translation>
    </message>
    <message>
        <source>Collected</source>
        <translation>Добавлено в избранное</translation>
    </message>
    <message>
        <source>Collection cancelled</source>
        <translation>Удалено из избранного</translation>
    </message>
</context>
<context>
    <name>CrashHandler</name>
    <message>
        <source>Oops, program exception, please restart and try again.</source>
        <translation>Ой, произошла ошибка программы. Перезапустите её и повторите попытку.</translation>
    </message>
</context>
<context>
    <name>DiagnosisWindow</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>The last update could not be started. The version before it has been restored.</source>
        <translation>Не удалось запустить последнее обновление. Восстановлена предыдущая версия.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdate</name>
    <message>
        <source>Upgrade file is corrupted!</source>
        <translation>Файл обновления повреждён!</translation>
    </message>
    <message>
        <source>Failed to update firmware!</source>
        <translation>Не удалось обновить прошивку!</translation>
    </message>
    <message>
        <source>Start to update firmware, Please do not plug out the device!</source>
        <translation>Начато обновление прошивки. Не отключайте устройство!</translation>
    </message>
    <message>
        <source>Please plug in the device</source>
        <translation>Подключите устройство</translation>
    </message>
    <message>
        <source>Firmware updated successfully!</source>
        <translation>Прошивка успешно обновлена!</translation>
    </message>
</context>
<context>
    <name>HelpView</name>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Руководство пользователя</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>How to use QLM4800 software</source>
        <translation>Как пользоваться программой QLM4800</translation>
    </message>
    <message>
        <source>Outdoor test - How to use QLM4800 device</source>
        <translation>Проверка на улице: как пользоваться QLM4800</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Ссылка</translation>
    </message>
    <message>
        <source>Not available yet</source>
        <translation>Пока недоступно</translation>
    </message>
</context>
<context>
    <name>HomeWindow</name>
    <message>
        <source>Diagnosis</source>
        <translation>Диагностика</translation>
    </message>
    <message>
        <source>Upgrading... You can&apos;t diagnosis</source>
        <translation>Идёт обновление... Диагностика недоступна</translation>
    </message>
    <message>
        <source>Under diagnosis... You can&apos;t upgrade</source>
        <translation>Идёт диагностика... Обновление недоступно</translation>
    </message>
    <message>
        <source>Are you sure to close the application?</source>
        <translation>Вы уверены, что хотите закрыть приложение?</translation>
    </message>
</context>
<context>
    <name>InputBoxView</name>
    <message>
        <source>Creat ID</source>
        <translation>Создать ID</translation>
    </message>
    <message>
        <source>Please enter the sensor ID(at most %1)</source>
        <translation>Введите ID датчика (не более %1)</translation>
    </message>
    <message>
        <source>Sensor ID cannot be 0</source>
        <translation>ID датчика не может быть 0</translation>
    </message>
    <message>
        <source>Sensor ID cannot be 0 or more than %1</source>
        <translation>ID датчика не может быть 0 или больше %1</translation>
    </message>
</context>
<context>
    <name>LanguageSettingView</name>
    <message>
        <source>Upgrading... You can&apos;t change language</source>
        <translation>Идёт обновление... Сменить язык нельзя</translation>
    </message>
    <message>
        <source>Diagnosis... You can&apos;t change language</source>
        <translation>Идёт диагностика... Сменить язык нельзя</translation>
    </message>
    <message>
        <source>Are you sure to change the language to %1?</source>
        <translation>Сменить язык на %1?</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>LogoWidget</name>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>ManualProgramView</name>
    <message>
        <source>Keep the distance between the sensor and QLM4800 within 0~20cm</source>
        <translation>Держите датчик на расстоянии 0~20 см от QLM4800</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Колесо</translation>
    </message>
    <message>
        <source>Program ID(HEX)</source>
        <translation>Новый ID(HEX)</translation>
    </message>
    <message>
        <source>Program ID(DEC)</source>
        <translation>Новый ID(DEC)</translation>
    </message>
</context>
<context>
    <name>NavigationBar</name>
    <message>
        <source>Diagnosis</source>
        <translation>Диагностика</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Обновление</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
</context>
<context>
    <name>PressureUnitSettingView</name>
    <message>
        <source>Pressure Unit</source>
        <translation>Единица давления</translation>
    </message>
    <message>
        <source>Change Pressure unit to: %1?</source>
        <translation>Сменить единицу давления на: %1?</translation>
    </message>
</context>
<context>
    <name>ProductAction</name>
    <message>
        <source>The address of the update service &quot;%1&quot; cannot be used.</source>
        <translation>Адрес службы обновления «%1» не подходит.</translation>
    </message>
    <message>
        <source>The update service did not answer within %1 seconds.</source>
        <translation>Служба обновления не ответила за %1 с.</translation>
    </message>
    <message>
        <source>The update service sent an answer that is far too large.</source>
        <translation>Ответ службы обновления слишком велик.</translation>
    </message>
    <message>
        <source>No connection to the update service. Check the PC&apos;s internet connection.</source>
        <translation>Нет соединения со службой обновления. Проверьте подключение ПК к интернету.</translation>
    </message>
    <message>
        <source>The update service sent an answer that cannot be read.</source>
        <translation>Ответ службы обновления не удаётся прочитать.</translation>
    </message>
</context>
<context>
    <name>ReportSettingView</name>
    <message>
        <source>Choose the shop&apos;s logo</source>
        <translation>Выберите логотип мастерской</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Изображения (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>%1 is larger than 5 MB. Please choose a smaller picture.</source>
        <translation>Файл %1 больше 5 МБ. Выберите изображение меньшего размера.</translation>
    </message>
    <message>
        <source>%1 has too many pixels. Please choose a smaller picture.</source>
        <translation>В %1 слишком много пикселей. Выберите изображение меньшего размера.</translation>
    </message>
    <message>
        <source>%1 is not a PNG, JPEG or BMP picture, or it is damaged.</source>
        <translation>%1 не является изображением PNG, JPEG или BMP либо повреждён.</translation>
    </message>
    <message>
        <source>The logo could not be saved as %1.</source>
        <translation>Не удалось сохранить логотип как %1.</translation>
    </message>
    <message>
        <source>Remove the shop&apos;s logo from the service report?</source>
        <translation>Удалить логотип мастерской из сервисного отчёта?</translation>
    </message>
    <message>
        <source>The logo file %1 could not be deleted.</source>
        <translation>Не удалось удалить файл логотипа %1.</translation>
    </message>
    <message>
        <source>Service report</source>
        <translation>Сервисный отчёт</translation>
    </message>
    <message>
        <source>Shop name</source>
        <translation>Название мастерской</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Техник</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Логотип</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Выбрать…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Printed at the top of every service report.
Logo: a PNG, JPEG or BMP picture of at most 5 MB.</source>
        <translation>Печатается в верхней части каждого сервисного отчёта.
Логотип: изображение PNG, JPEG или BMP размером не более 5 МБ.</translation>
    </message>
    <message>
        <source>No logo</source>
        <translation>Нет логотипа</translation>
    </message>
    <message>
        <source>Logo file missing</source>
        <translation>Файл логотипа отсутствует</translation>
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
        <translation>Сервисный отчёт</translation>
    </message>
    <message>
        <source>VIN or licence plate (optional)</source>
        <translation>VIN или госномер (необязательно)</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Сохранить PDF</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Сохранить CSV</translation>
    </message>
    <message>
        <source>Saved reports</source>
        <translation>Сохранённые отчёты</translation>
    </message>
    <message>
        <source>No report of this vehicle has been saved yet.</source>
        <translation>Для этого автомобиля ещё нет сохранённых отчётов.</translation>
    </message>
    <message>
        <source>The report could not be saved as PDF in %1.</source>
        <translation>Не удалось сохранить отчёт в формате PDF в %1.</translation>
    </message>
    <message>
        <source>The report could not be saved as CSV in %1.</source>
        <translation>Не удалось сохранить отчёт в формате CSV в %1.</translation>
    </message>
    <message>
        <source>Report saved</source>
        <translation>Отчёт сохранён</translation>
    </message>
    <message>
        <source>Print the service report</source>
        <translation>Печать сервисного отчёта</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Не удалось напечатать отчёт.</translation>
    </message>
    <message>
        <source>Service report, %1</source>
        <translation>Сервисный отчёт, %1</translation>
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
        <translation>P(кПа)</translation>
    </message>
    <message>
        <source>P(Psi)</source>
        <translation>P(psi)</translation>
    </message>
    <message>
        <source>P(Bar)</source>
        <translation>P(бар)</translation>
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
        <translation>Част.(МГц)</translation>
    </message>
    <message>
        <source>BS</source>
        <translation>Бат.</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Отчёт</translation>
    </message>
</context>
<context>
    <name>SensorSettingView</name>
    <message>
        <source>Sensor ID Format</source>
        <translation>Формат ID датчика</translation>
    </message>
    <message>
        <source>Change sensor ID format to: %1?</source>
        <translation>Сменить формат ID датчика на: %1?</translation>
    </message>
</context>
<context>
    <name>ServiceReport</name>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>Мастерская</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Техник</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Колесо</translation>
    </message>
    <message>
        <source>Before %1</source>
        <translation>До %1</translation>
    </message>
    <message>
        <source>After %1</source>
        <translation>После %1</translation>
    </message>
    <message>
        <source>Programmed ID</source>
        <translation>Запрограммированный ID</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Способ</translation>
    </message>
    <message>
        <source>LF</source>
        <translation>ЛП</translation>
    </message>
    <message>
        <source>RF</source>
        <translation>ПП</translation>
    </message>
    <message>
        <source>RR</source>
        <translation>ПЗ</translation>
    </message>
    <message>
        <source>LR</source>
        <translation>ЛЗ</translation>
    </message>
    <message>
        <source>SP</source>
        <translation>ЗК</translation>
    </message>
    <message>
        <source>RRO</source>
        <translation>ПЗН</translation>
    </message>
    <message>
        <source>LRO</source>
        <translation>ЛЗН</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>Введён</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Скопирован</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Создан</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>USA</source>
        <translation>США</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Европа</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Австралия</translation>
    </message>
    <message>
        <source>Korea</source>
        <translation>Корея</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Япония</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Китай</translation>
    </message>
    <message>
        <source>Tire pressure sensor service report</source>
        <translation>Сервисный отчёт по датчикам давления в шинах</translation>
    </message>
    <message>
        <source>Tel. %1</source>
        <translation>Тел. %1</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Марка</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Год</translation>
    </message>
    <message>
        <source>Sales area</source>
        <translation>Регион продаж</translation>
    </message>
    <message>
        <source>OE part</source>
        <translation>Деталь OE</translation>
    </message>
    <message>
        <source>VIN / plate</source>
        <translation>VIN / госномер</translation>
    </message>
    <message>
        <source>Sensor ID (DEC)</source>
        <translation>ID датчика (DEC)</translation>
    </message>
    <message>
        <source>Sensor ID (HEX)</source>
        <translation>ID датчика (HEX)</translation>
    </message>
    <message>
        <source>Pressure (%1)</source>
        <translation>Давление (%1)</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Батарея</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Ответил</translation>
    </message>
    <message>
        <source>No sensor was read in this diagnosis.</source>
        <translation>В этой диагностике не был прочитан ни один датчик.</translation>
    </message>
    <message>
        <source>Technician&apos;s signature</source>
        <translation>Подпись техника</translation>
    </message>
    <message>
        <source>Written by QLM4800 on %1</source>
        <translation>Создано QLM4800 %1</translation>
    </message>
    <message>
        <source>! The tool flagged this value: pressure out of range or battery low.</source>
        <translation>! Значение отмечено прибором: давление вне диапазона или низкий заряд батареи.</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>До</translation>
    </message>
    <message>
        <source>After</source>
        <translation>После</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Чтение</translation>
    </message>
    <message>
        <source>Sensors created by the tool</source>
        <translation>Датчики, созданные прибором</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Автомобиль</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Датчики</translation>
    </message>
    <message>
        <source>Temperature (%1)</source>
        <translation>Температура (%1)</translation>
    </message>
</context>
<context>
    <name>SettingTexts</name>
    <message>
        <source>Decimal</source>
        <translation>Десятичный</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Шестнадцатеричный</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Цельсий</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Фаренгейт</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Sensor ID Format</source>
        <translation>Формат ID датчика</translation>
    </message>
    <message>
        <source>Pressure Unit</source>
        <translation>Единица давления</translation>
    </message>
    <message>
        <source>Temperature Unit</source>
        <translation>Единица температуры</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Service report</source>
        <translation>Сервисный отчёт</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Не задано</translation>
    </message>
</context>
<context>
    <name>StartDiagnoseView</name>
    <message>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
    </message>
</context>
<context>
    <name>StudyGuideInfoView</name>
    <message>
        <source>Study Guide</source>
        <translation>Обучение системы</translation>
    </message>
</context>
<context>
    <name>StudyGuideView</name>
    <message>
        <source>Study Guide</source>
        <translation>Обучение системы</translation>
    </message>
</context>
<context>
    <name>SupportVehicleView</name>
    <message>
        <source>Brand</source>
        <translation>Марка</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Год</translation>
    </message>
</context>
<context>
    <name>TemperatureSettingView</name>
    <message>
        <source>Temperature Unit</source>
        <translation>Единица температуры</translation>
    </message>
    <message>
        <source>Change temperature unit to: %1?</source>
        <translation>Сменить единицу температуры на: %1?</translation>
    </message>
</context>
<context>
    <name>UpgradeDetailWidget</name>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
</context>
<context>
    <name>UpgradeFrame</name>
    <message>
        <source>All software is up to date</source>
        <translation>Всё ПО обновлено</translation>
    </message>
</context>
<context>
    <name>UpgradeView</name>
    <message>
        <source>Upgrade</source>
        <translation>Обновление</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить список</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Подключено</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Не подключено</translation>
    </message>
    <message>
        <source>Connect devices to QLM4800 via USB ....</source>
        <translation>Подключите QLM4800 к компьютеру через USB ....</translation>
    </message>
    <message>
        <source>Download...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Ошибка загрузки</translation>
    </message>
    <message>
        <source>Install...</source>
        <translation>Установка...</translation>
    </message>
    <message>
        <source>Installation Failed</source>
        <translation>Ошибка установки</translation>
    </message>
    <message>
        <source>Installation completed</source>
        <translation>Установка завершена</translation>
    </message>
</context>
<context>
    <name>UserManualView</name>
    <message>
        <source>User Manual</source>
        <translation>Руководство пользователя</translation>
    </message>
</context>
<context>
    <name>VehicleListDelegate</name>
    <message>
        <source>Report</source>
        <translation>Отчёт</translation>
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
        <translation>Давление</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Battery state</source>
        <translation>Батарея</translation>
    </message>
</context>
</TS>
