<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>AboutSettingView</name>
    <message>
        <source>Product Model</source>
        <translation>Modelo do produto</translation>
    </message>
    <message>
        <source>App Version</source>
        <translation>Versão da aplicação</translation>
    </message>
    <message>
        <source>Vehicle Version</source>
        <translation>Versão de veículos</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Versão do firmware</translation>
    </message>
    <message>
        <source>BOOT Version</source>
        <translation>Versão BOOT</translation>
    </message>
    <message>
        <source>TPMS LIB Version</source>
        <translation>Versão TPMS LIB</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Copyright © 2026 %1. All rights reserved.</source>
        <translation>Copyright © 2026 %1. Todos os direitos reservados.</translation>
    </message>
</context>
<context>
    <name>ActivateInfoModel</name>
    <message>
        <source>LF</source>
        <translation>DE</translation>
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
        <translation>TE</translation>
    </message>
    <message>
        <source>SP</source>
        <translation>SOB</translation>
    </message>
    <message>
        <source>RRO</source>
        <translation>TDE</translation>
    </message>
    <message>
        <source>LRO</source>
        <translation>TEE</translation>
    </message>
</context>
<context>
    <name>AutoProgramView</name>
    <message>
        <source>Keep the distance between the sensor and QLM4800 within 0~20cm</source>
        <translation>Mantenha uma distância de 0~20 cm entre o sensor e o QLM4800</translation>
    </message>
    <message>
        <source>Can program 1-16 sensor at the same time</source>
        <translation>É possível programar de 1 a 16 sensores em simultâneo</translation>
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
        <translation>Pesquisar</translation>
    </message>
</context>
<context>
    <name>CheckDeviceView</name>
    <message>
        <source>Are you sure to close the application?</source>
        <translation>Tem a certeza de que pretende fechar a aplicação?</translation>
    </message>
    <message>
        <source>Connect devices to QLM4800 via USB ....</source>
        <translation>Ligue o QLM4800 ao PC por USB ....</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>CloneProgramView</name>
    <message>
        <source>Keep the distance between the sensor and QLM4800 within 0~20cm</source>
        <translation>Mantenha uma distância de 0~20 cm entre o sensor e o QLM4800</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Roda</translation>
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
        <translation>ID lido(HEX)</translation>
    </message>
    <message>
        <source>Activate ID(DEC)</source>
        <translation>ID lido(DEC)</translation>
    </message>
</context>
<context>
    <name>Code</name>
    <message>
        <source>No connection to the update service.</source>
        <translation>Sem ligação ao serviço de atualização.</translation>
    </message>
    <message>
        <source>The update service did not answer in time.</source>
        <translation>O serviço de atualização não respondeu a tempo.</translation>
    </message>
    <message>
        <source>The update service answered with status %1.</source>
        <translation>O serviço de atualização respondeu com o estado %1.</translation>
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
        <translation>Diagnóstico em curso... Não é possível mudar de veículo</translation>
    </message>
    <message>
        <source>Collected</source>
        <translation>Adicionado aos favoritos</translation>
    </message>
    <message>
        <source>Collection cancelled</source>
        <translation>Removido dos favoritos</translation>
    </message>
</context>
<context>
    <name>CrashHandler</name>
    <message>
        <source>Oops, program exception, please restart and try again.</source>
        <translation>Ups, ocorreu um erro do programa. Reinicie-o e tente novamente.</translation>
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
        <translation>Não foi possível iniciar a última atualização. A versão anterior foi reposta.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdate</name>
    <message>
        <source>Upgrade file is corrupted!</source>
        <translation>O ficheiro de atualização está danificado!</translation>
    </message>
    <message>
        <source>Failed to update firmware!</source>
        <translation>Falha ao atualizar o firmware!</translation>
    </message>
    <message>
        <source>Start to update firmware, Please do not plug out the device!</source>
        <translation>A atualizar o firmware. Não desligue o dispositivo!</translation>
    </message>
    <message>
        <source>Please plug in the device</source>
        <translation>Ligue o dispositivo</translation>
    </message>
    <message>
        <source>Firmware updated successfully!</source>
        <translation>Firmware atualizado com sucesso!</translation>
    </message>
</context>
<context>
    <name>HelpView</name>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Manual do utilizador</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>How to use QLM4800 software</source>
        <translation>Como usar o software QLM4800</translation>
    </message>
    <message>
        <source>Outdoor test - How to use QLM4800 device</source>
        <translation>Teste no exterior: como usar o QLM4800</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Ligação</translation>
    </message>
    <message>
        <source>Not available yet</source>
        <translation>Ainda não disponível</translation>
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
        <translation>A atualizar... Não é possível fazer o diagnóstico</translation>
    </message>
    <message>
        <source>Under diagnosis... You can&apos;t upgrade</source>
        <translation>Diagnóstico em curso... Não é possível atualizar</translation>
    </message>
    <message>
        <source>Are you sure to close the application?</source>
        <translation>Tem a certeza de que pretende fechar a aplicação?</translation>
    </message>
</context>
<context>
    <name>InputBoxView</name>
    <message>
        <source>Creat ID</source>
        <translation>Criar ID</translation>
    </message>
    <message>
        <source>Please enter the sensor ID(at most %1)</source>
        <translation>Introduza o ID do sensor (no máximo %1)</translation>
    </message>
    <message>
        <source>Sensor ID cannot be 0</source>
        <translation>O ID do sensor não pode ser 0</translation>
    </message>
    <message>
        <source>Sensor ID cannot be 0 or more than %1</source>
        <translation>O ID do sensor não pode ser 0 nem maior que %1</translation>
    </message>
</context>
<context>
    <name>LanguageSettingView</name>
    <message>
        <source>Upgrading... You can&apos;t change language</source>
        <translation>Atualização em curso... Não é possível mudar o idioma</translation>
    </message>
    <message>
        <source>Diagnosis... You can&apos;t change language</source>
        <translation>Diagnóstico em curso... Não é possível mudar o idioma</translation>
    </message>
    <message>
        <source>Are you sure to change the language to %1?</source>
        <translation>Tem a certeza de que quer mudar o idioma para %1?</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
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
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>ManualProgramView</name>
    <message>
        <source>Keep the distance between the sensor and QLM4800 within 0~20cm</source>
        <translation>Mantenha uma distância de 0~20 cm entre o sensor e o QLM4800</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Roda</translation>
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
        <translation>Definições</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Atualização</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
</context>
<context>
    <name>PressureUnitSettingView</name>
    <message>
        <source>Pressure Unit</source>
        <translation>Unidade de pressão</translation>
    </message>
    <message>
        <source>Change Pressure unit to: %1?</source>
        <translation>Mudar a unidade de pressão para: %1?</translation>
    </message>
</context>
<context>
    <name>ProductAction</name>
    <message>
        <source>The address of the update service &quot;%1&quot; cannot be used.</source>
        <translation>O endereço do serviço de atualização &quot;%1&quot; não pode ser usado.</translation>
    </message>
    <message>
        <source>The update service did not answer within %1 seconds.</source>
        <translation>O serviço de atualização não respondeu em %1 segundos.</translation>
    </message>
    <message>
        <source>The update service sent an answer that is far too large.</source>
        <translation>A resposta do serviço de atualização é demasiado grande.</translation>
    </message>
    <message>
        <source>No connection to the update service. Check the PC&apos;s internet connection.</source>
        <translation>Sem ligação ao serviço de atualização. Verifique a ligação à Internet do PC.</translation>
    </message>
    <message>
        <source>The update service sent an answer that cannot be read.</source>
        <translation>A resposta do serviço de atualização não pode ser lida.</translation>
    </message>
</context>
<context>
    <name>ReportSettingView</name>
    <message>
        <source>Choose the shop&apos;s logo</source>
        <translation>Escolher o logótipo da oficina</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Imagens (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>%1 is larger than 5 MB. Please choose a smaller picture.</source>
        <translation>%1 tem mais de 5 MB. Escolha uma imagem mais pequena.</translation>
    </message>
    <message>
        <source>%1 has too many pixels. Please choose a smaller picture.</source>
        <translation>%1 tem demasiados píxeis. Escolha uma imagem mais pequena.</translation>
    </message>
    <message>
        <source>%1 is not a PNG, JPEG or BMP picture, or it is damaged.</source>
        <translation>%1 não é uma imagem PNG, JPEG ou BMP, ou está danificada.</translation>
    </message>
    <message>
        <source>The logo could not be saved as %1.</source>
        <translation>Não foi possível guardar o logótipo como %1.</translation>
    </message>
    <message>
        <source>Remove the shop&apos;s logo from the service report?</source>
        <translation>Remover o logótipo da oficina do relatório de serviço?</translation>
    </message>
    <message>
        <source>The logo file %1 could not be deleted.</source>
        <translation>Não foi possível apagar o ficheiro do logótipo %1.</translation>
    </message>
    <message>
        <source>Service report</source>
        <translation>Relatório de serviço</translation>
    </message>
    <message>
        <source>Shop name</source>
        <translation>Nome da oficina</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Morada</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefone</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Técnico</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logótipo</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Escolher…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Printed at the top of every service report.
Logo: a PNG, JPEG or BMP picture of at most 5 MB.</source>
        <translation>Impresso no topo de cada relatório de serviço.
Logótipo: uma imagem PNG, JPEG ou BMP de 5 MB no máximo.</translation>
    </message>
    <message>
        <source>No logo</source>
        <translation>Sem logótipo</translation>
    </message>
    <message>
        <source>Logo file missing</source>
        <translation>Ficheiro do logótipo em falta</translation>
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
        <translation>Relatório de serviço</translation>
    </message>
    <message>
        <source>VIN or licence plate (optional)</source>
        <translation>VIN ou matrícula (opcional)</translation>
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
        <translation>Relatórios guardados</translation>
    </message>
    <message>
        <source>No report of this vehicle has been saved yet.</source>
        <translation>Ainda não foi guardado nenhum relatório deste veículo.</translation>
    </message>
    <message>
        <source>The report could not be saved as PDF in %1.</source>
        <translation>Não foi possível guardar o relatório como PDF em %1.</translation>
    </message>
    <message>
        <source>The report could not be saved as CSV in %1.</source>
        <translation>Não foi possível guardar o relatório como CSV em %1.</translation>
    </message>
    <message>
        <source>Report saved</source>
        <translation>Relatório guardado</translation>
    </message>
    <message>
        <source>Print the service report</source>
        <translation>Imprimir o relatório de serviço</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Não foi possível imprimir o relatório.</translation>
    </message>
    <message>
        <source>Service report, %1</source>
        <translation>Relatório de serviço, %1</translation>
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
        <translation>Bat.</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Relatório</translation>
    </message>
</context>
<context>
    <name>SensorSettingView</name>
    <message>
        <source>Sensor ID Format</source>
        <translation>Formato do ID do sensor</translation>
    </message>
    <message>
        <source>Change sensor ID format to: %1?</source>
        <translation>Mudar o formato do ID do sensor para: %1?</translation>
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
        <translation>Oficina</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>Técnico</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Roda</translation>
    </message>
    <message>
        <source>Before %1</source>
        <translation>Antes %1</translation>
    </message>
    <message>
        <source>After %1</source>
        <translation>Depois %1</translation>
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
        <translation>FE</translation>
    </message>
    <message>
        <source>RF</source>
        <translation>FD</translation>
    </message>
    <message>
        <source>RR</source>
        <translation>TD</translation>
    </message>
    <message>
        <source>LR</source>
        <translation>TE</translation>
    </message>
    <message>
        <source>SP</source>
        <translation>SR</translation>
    </message>
    <message>
        <source>RRO</source>
        <translation>TDE</translation>
    </message>
    <message>
        <source>LRO</source>
        <translation>TEE</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>Introduzido</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Criado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Fraca</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>USA</source>
        <translation>EUA</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Austrália</translation>
    </message>
    <message>
        <source>Korea</source>
        <translation>Coreia</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japão</translation>
    </message>
    <message>
        <source>China</source>
        <translation>China</translation>
    </message>
    <message>
        <source>Tire pressure sensor service report</source>
        <translation>Relatório de serviço dos sensores de pressão dos pneus</translation>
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
        <translation>Ano</translation>
    </message>
    <message>
        <source>Sales area</source>
        <translation>Zona de venda</translation>
    </message>
    <message>
        <source>OE part</source>
        <translation>Peça OE</translation>
    </message>
    <message>
        <source>VIN / plate</source>
        <translation>VIN / matrícula</translation>
    </message>
    <message>
        <source>Sensor ID (DEC)</source>
        <translation>ID do sensor (DEC)</translation>
    </message>
    <message>
        <source>Sensor ID (HEX)</source>
        <translation>ID do sensor (HEX)</translation>
    </message>
    <message>
        <source>Pressure (%1)</source>
        <translation>Pressão (%1)</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Bateria</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequência</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Respondeu</translation>
    </message>
    <message>
        <source>No sensor was read in this diagnosis.</source>
        <translation>Neste diagnóstico não foi lido nenhum sensor.</translation>
    </message>
    <message>
        <source>Technician&apos;s signature</source>
        <translation>Assinatura do técnico</translation>
    </message>
    <message>
        <source>Written by QLM4800 on %1</source>
        <translation>Gerado pelo QLM4800 em %1</translation>
    </message>
    <message>
        <source>! The tool flagged this value: pressure out of range or battery low.</source>
        <translation>! Valor assinalado pela ferramenta: pressão fora do intervalo ou bateria fraca.</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Depois</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Leitura</translation>
    </message>
    <message>
        <source>Sensors created by the tool</source>
        <translation>Sensores criados pela ferramenta</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Veículo</translation>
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
        <translation>Definições</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Sensor ID Format</source>
        <translation>Formato do ID do sensor</translation>
    </message>
    <message>
        <source>Pressure Unit</source>
        <translation>Unidade de pressão</translation>
    </message>
    <message>
        <source>Temperature Unit</source>
        <translation>Unidade de temperatura</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Service report</source>
        <translation>Relatório de serviço</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Não definido</translation>
    </message>
</context>
<context>
    <name>StartDiagnoseView</name>
    <message>
        <source>Loading...</source>
        <translation>A carregar...</translation>
    </message>
</context>
<context>
    <name>StudyGuideInfoView</name>
    <message>
        <source>Study Guide</source>
        <translation>Guia de reaprendizagem</translation>
    </message>
</context>
<context>
    <name>StudyGuideView</name>
    <message>
        <source>Study Guide</source>
        <translation>Guia de reaprendizagem</translation>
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
        <translation>Ano</translation>
    </message>
</context>
<context>
    <name>TemperatureSettingView</name>
    <message>
        <source>Temperature Unit</source>
        <translation>Unidade de temperatura</translation>
    </message>
    <message>
        <source>Change temperature unit to: %1?</source>
        <translation>Mudar a unidade de temperatura para: %1?</translation>
    </message>
</context>
<context>
    <name>UpgradeDetailWidget</name>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
</context>
<context>
    <name>UpgradeFrame</name>
    <message>
        <source>All software is up to date</source>
        <translation>Todo o software está atualizado</translation>
    </message>
</context>
<context>
    <name>UpgradeView</name>
    <message>
        <source>Upgrade</source>
        <translation>Atualização</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar lista</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Connect devices to QLM4800 via USB ....</source>
        <translation>Ligue o QLM4800 ao PC por USB ....</translation>
    </message>
    <message>
        <source>Download...</source>
        <translation>A transferir...</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Falha na transferência</translation>
    </message>
    <message>
        <source>Install...</source>
        <translation>A instalar...</translation>
    </message>
    <message>
        <source>Installation Failed</source>
        <translation>Falha na instalação</translation>
    </message>
    <message>
        <source>Installation completed</source>
        <translation>Instalação concluída</translation>
    </message>
</context>
<context>
    <name>UserManualView</name>
    <message>
        <source>User Manual</source>
        <translation>Manual do utilizador</translation>
    </message>
</context>
<context>
    <name>VehicleListDelegate</name>
    <message>
        <source>Report</source>
        <translation>Relatório</translation>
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
        <translation>Pressão</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequência</translation>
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
