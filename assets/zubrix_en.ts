<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>form1</name>
    <message>
        <source>Введите имя:</source>
        <translation>Enter your name:</translation>
    </message>
    <message>
        <source>Зубрикс 5.0</source>
        <translation>Zubrix 5.0</translation>
    </message>
    <message>
        <source>написать письмо автору</source>
        <translation>write to the author</translation>
    </message>
    <message>
        <source>Начать...</source>
        <translation>Start...</translation>
    </message>
    <message>
        <source>Включить\выключить строку</source>
        <translation>Switch the line on\off</translation>
    </message>
    <message>
        <source>Внимание! Эта игра распространяется как есть. Автор не отвечает за потерянное время, несданные уроки, сгоревшие модемы и испорченное настроение. Все совпадения имён и цен случайны, а хакерство в игре не имеет ничего общего с настоящим. Играя, вы соглашаетесь с этими условиями. Пишите автору: %1</source>
        <translation>Attention! This game comes as it is. The author is not to blame for lost time, skipped homework, burnt-out modems or a ruined mood. Any likeness of names and prices is pure chance, and the hacking in the game has nothing to do with the real thing. By playing you agree to these terms. Write to the author: %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Игра</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>С&amp;охранить</source>
        <translation>Sa&amp;ve</translation>
    </message>
    <message>
        <source>&amp;Загрузить</source>
        <translation>&amp;Load</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>В&amp;ыход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>&amp;Шрифт</source>
        <translation>&amp;Font</translation>
    </message>
    <message>
        <source>&amp;Цвет</source>
        <translation>&amp;Colour</translation>
    </message>
    <message>
        <source>Размер окна</source>
        <translation>Window size</translation>
    </message>
    <message>
        <source>Стандартный размер</source>
        <translation>Standard size</translation>
    </message>
    <message>
        <source>Строка состояния</source>
        <translation>Status bar</translation>
    </message>
    <message>
        <source>Строка</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Выключить</source>
        <translation>Turn off</translation>
    </message>
    <message>
        <source>Включить</source>
        <translation>Turn on</translation>
    </message>
    <message>
        <source>Скорость</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Загрузка</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Начало</source>
        <translation>Back to start</translation>
    </message>
    <message>
        <source>Музыка</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>&amp;Заткнуть</source>
        <translation>&amp;Shut up</translation>
    </message>
    <message>
        <source>Заткнуть</source>
        <translation>Shut up</translation>
    </message>
    <message>
        <source>Играть</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>&amp;управление</source>
        <translation>&amp;controls</translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Благодарности</source>
        <translation>Thanks</translation>
    </message>
    <message>
        <source>Реклама</source>
        <translation>Advertising</translation>
    </message>
    <message>
        <source>письмо автору</source>
        <translation>letter to the author</translation>
    </message>
    <message>
        <source>О про&amp;грамме</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>&amp;хелп</source>
        <translation>&amp;help</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Загрузить</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Выйти</source>
        <translation>Leave</translation>
    </message>
    <message>
        <source>Меню</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Свободно на диске</source>
        <translation>Free on disk</translation>
    </message>
    <message>
        <source>РАБОТА</source>
        <translation>JOB</translation>
    </message>
    <message>
        <source>ДЕНЬГИ</source>
        <translation>MONEY</translation>
    </message>
    <message>
        <source>ЖЕЛЕЗО</source>
        <translation>HARDWARE</translation>
    </message>
    <message>
        <source>СОФТ</source>
        <translation>SOFTWARE</translation>
    </message>
    <message>
        <source>ИНТЕРНЕТ</source>
        <translation>INTERNET</translation>
    </message>
    <message>
        <source>ОТДЫХ</source>
        <translation>LEISURE</translation>
    </message>
    <message>
        <source>БАНК</source>
        <translation>BANK</translation>
    </message>
    <message>
        <source>Ваше оборудование</source>
        <translation>Your equipment</translation>
    </message>
    <message>
        <source>Компьютер.....</source>
        <translation>Computer......</translation>
    </message>
    <message>
        <source>Винчестер.....</source>
        <translation>Hard disk.....</translation>
    </message>
    <message>
        <source>ОЗУ...........</source>
        <translation>RAM...........</translation>
    </message>
    <message>
        <source>ОС............</source>
        <translation>OS............</translation>
    </message>
    <message>
        <source>Программы.....</source>
        <translation>Programs......</translation>
    </message>
    <message>
        <source>Модем.........</source>
        <translation>Modem.........</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message>
        <source>настроение</source>
        <translation>mood</translation>
    </message>
    <message>
        <source>Новая                              </source>
        <translation>New</translation>
    </message>
    <message>
        <source>сохранена</source>
        <translation>saved</translation>
    </message>
    <message>
        <source>загружена</source>
        <translation>loaded</translation>
    </message>
    <message>
        <source>поиск работы</source>
        <translation>looking for a job</translation>
    </message>
    <message>
        <source>покупка железа</source>
        <translation>buying hardware</translation>
    </message>
    <message>
        <source>установка софта</source>
        <translation>installing software</translation>
    </message>
    <message>
        <source>и-нет</source>
        <translation>the &apos;net</translation>
    </message>
    <message>
        <source>сделал от нечего делать</source>
        <translation>made it out of sheer boredom</translation>
    </message>
    <message>
        <source>сам догадайся</source>
        <translation>figure it out yourself</translation>
    </message>
    <message>
        <source>Ася</source>
        <translation>ICQ</translation>
    </message>
    <message>
        <source>Ассенизатор 1$/час</source>
        <translation>Sewage man 1$/hr</translation>
    </message>
    <message>
        <source>Мусорщик 5$/час</source>
        <translation>Garbage man 5$/hr</translation>
    </message>
    <message>
        <source>Дворник 10$/час</source>
        <translation>Janitor 10$/hr</translation>
    </message>
    <message>
        <source>Бухгалтер 20$/час</source>
        <translation>Accountant 20$/hr</translation>
    </message>
    <message>
        <source>Программист 50$/час</source>
        <translation>Programmer 50$/hr</translation>
    </message>
    <message>
        <source>СисАдмин 100$/час</source>
        <translation>SysAdmin 100$/hr</translation>
    </message>
    <message>
        <source>Zizav 150$/час</source>
        <translation>Zizav 150$/hr</translation>
    </message>
    <message>
        <source>Босс 500$/час</source>
        <translation>Boss 500$/hr</translation>
    </message>
    <message>
        <source>Винда3.1</source>
        <translation>Windoze3.1</translation>
    </message>
    <message>
        <source>Виндовоз95</source>
        <translation>Windblows95</translation>
    </message>
    <message>
        <source>Глюк2000</source>
        <translation>Glitch2000</translation>
    </message>
    <message>
        <source>Доктор</source>
        <translation>Doctor</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>ПОИСК РАБОТЫ</source>
        <translation>JOB SEARCH</translation>
    </message>
    <message>
        <source>ВЫБЕРИТЕ РАБОТУ</source>
        <translation>CHOOSE A JOB</translation>
    </message>
    <message>
        <source>Ассенизатор 1$/час</source>
        <translation>Sewage man 1$/hr</translation>
    </message>
    <message>
        <source>Мусорщик 5$/час</source>
        <translation>Garbage man 5$/hr</translation>
    </message>
    <message>
        <source>Дворник 10$/час</source>
        <translation>Janitor 10$/hr</translation>
    </message>
    <message>
        <source>Бухгалтер 20$/час</source>
        <translation>Accountant 20$/hr</translation>
    </message>
    <message>
        <source>Программист 50$/час</source>
        <translation>Programmer 50$/hr</translation>
    </message>
    <message>
        <source>СисАдмин 100$/час</source>
        <translation>SysAdmin 100$/hr</translation>
    </message>
    <message>
        <source>Zizav 150$/час</source>
        <translation>Zizav 150$/hr</translation>
    </message>
    <message>
        <source>Босс 500$/час</source>
        <translation>Boss 500$/hr</translation>
    </message>
    <message>
        <source>Уволиться</source>
        <translation>Quit</translation>
    </message>
</context>
<context>
    <name>hard</name>
    <message>
        <source>ПОКУПКА ЖЕЛЕЗА</source>
        <translation>BUYING HARDWARE</translation>
    </message>
    <message>
        <source>Компьютеры</source>
        <translation>Computers</translation>
    </message>
    <message>
        <source>Сейчас у вас</source>
        <translation>You have</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Мониторы</source>
        <translation>Monitors</translation>
    </message>
    <message>
        <source>Винчестеры</source>
        <translation>Hard disks</translation>
    </message>
    <message>
        <source>Процессоры</source>
        <translation>Processors</translation>
    </message>
    <message>
        <source>Модемы</source>
        <translation>Modems</translation>
    </message>
    <message>
        <source>ОЗУ</source>
        <translation>RAM</translation>
    </message>
    <message>
        <source>Прочее</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>ЦЕНА</source>
        <translation>PRICE</translation>
    </message>
</context>
<context>
    <name>nomoney</name>
    <message>
        <source>НЕТУ ДЕНЕГ</source>
        <translation>NO MONEY</translation>
    </message>
</context>
<context>
    <name>soft</name>
    <message>
        <source>ОС</source>
        <translation>OS</translation>
    </message>
    <message>
        <source>Антивирусы</source>
        <translation>Anti-virus</translation>
    </message>
    <message>
        <source>Игры</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>Занимает места</source>
        <translation>Disk space</translation>
    </message>
    <message>
        <source>Винда3.1</source>
        <translation>Windoze3.1</translation>
    </message>
    <message>
        <source>Виндовоз95</source>
        <translation>Windblows95</translation>
    </message>
    <message>
        <source>Глюк2000</source>
        <translation>Glitch2000</translation>
    </message>
    <message>
        <source>Доктор</source>
        <translation>Doctor</translation>
    </message>
    <message>
        <source>Шары</source>
        <translation>Balls</translation>
    </message>
    <message>
        <source>Дум</source>
        <translation>Doom</translation>
    </message>
</context>
<context>
    <name>setup</name>
    <message>
        <source>Устанавливается программа</source>
        <translation>Installing the program</translation>
    </message>
</context>
<context>
    <name>nofree</name>
    <message>
        <source>НЕТУ СВОБОДНОГО МЕСТА...</source>
        <translation>NO FREE SPACE...</translation>
    </message>
</context>
<context>
    <name>bank</name>
    <message>
        <source>Банк</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>БАНК</source>
        <translation>BANK</translation>
    </message>
    <message>
        <source>ВАШИ ДЕНЬГИ</source>
        <translation>YOUR MONEY</translation>
    </message>
    <message>
        <source>ВАШ СЧЁТ</source>
        <translation>ACCOUNT</translation>
    </message>
    <message>
        <source>Положить</source>
        <translation>Deposit</translation>
    </message>
    <message>
        <source>Забрать</source>
        <translation>Withdraw</translation>
    </message>
    <message>
        <source>Положить в банк деньги...</source>
        <translation>Put money in the bank...</translation>
    </message>
    <message>
        <source>Забрать с счета деньги</source>
        <translation>Take money out of the account</translation>
    </message>
</context>
<context>
    <name>Form14</name>
    <message>
        <source>отдых</source>
        <translation>leisure</translation>
    </message>
    <message>
        <source>отдых\развлечения</source>
        <translation>rest\fun</translation>
    </message>
    <message>
        <source>Игры</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>5ть минут</source>
        <translation>5 minutes</translation>
    </message>
    <message>
        <source>Сетка</source>
        <translation>LAN party</translation>
    </message>
    <message>
        <source>Бар</source>
        <translation>Bar</translation>
    </message>
    <message>
        <source>Круиз</source>
        <translation>Cruise</translation>
    </message>
    <message>
        <source>ЦЕНА</source>
        <translation>PRICE</translation>
    </message>
</context>
<context>
    <name>games</name>
    <message>
        <source>Игры</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>Играть в...</source>
        <translation>Play...</translation>
    </message>
    <message>
        <source>Шары</source>
        <translation>Balls</translation>
    </message>
    <message>
        <source>Дум</source>
        <translation>Doom</translation>
    </message>
    <message>
        <source>Зубрикс 6</source>
        <translation>Zubrix 6</translation>
    </message>
</context>
<context>
    <name>play</name>
    <message>
        <source>Играем...</source>
        <translation>Playing...</translation>
    </message>
</context>
<context>
    <name>internet</name>
    <message>
        <source>Подключение</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Хакерство</source>
        <translation>Hacking</translation>
    </message>
    <message>
        <source>Мыло</source>
        <translation>Mail</translation>
    </message>
    <message>
        <source>Качать</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>БАНК</source>
        <translation>BANK</translation>
    </message>
    <message>
        <source>ДОМЕН</source>
        <translation>DOMAIN</translation>
    </message>
    <message>
        <source>ЮРЛ</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>МЫЛО</source>
        <translation>MAIL</translation>
    </message>
    <message>
        <source>НЮК</source>
        <translation>NUKE</translation>
    </message>
</context>
<context>
    <name>download</name>
    <message>
        <source>Идёт скачивание Ждите....</source>
        <translation>Downloading. Wait....</translation>
    </message>
</context>
<context>
    <name>aska</name>
    <message>
        <source>Аська</source>
        <translation>ICQ</translation>
    </message>
    <message>
        <source>Нет сообщений</source>
        <translation>No messages</translation>
    </message>
    <message>
        <source>Типа добро пожайловать в ICQ</source>
        <translation>Like, welcome to ICQ</translation>
    </message>
    <message>
        <source>Вы должны срочно замылить авторы комментарий</source>
        <translation>You gotta mail the author a comment ASAP</translation>
    </message>
    <message>
        <source>Хорошо играете:-)</source>
        <translation>Nice playing:-)</translation>
    </message>
    <message>
        <source>Посетите страничку автора %1</source>
        <translation>Visit the author&apos;s page %1</translation>
    </message>
    <message>
        <source>Вы можете играть в установленные игры.</source>
        <translation>You can play the games you&apos;ve installed.</translation>
    </message>
    <message>
        <source>Чем больше скорость модема тем больше скорость скачивания</source>
        <translation>The faster the modem the faster the downloads</translation>
    </message>
    <message>
        <source>Слишком не увлекайтесь</source>
        <translation>Don&apos;t get too carried away</translation>
    </message>
    <message>
        <source>БАНК-это круто!!!</source>
        <translation>The BANK-it rocks!!!</translation>
    </message>
    <message>
        <source>Хочешь заработать-хакай сайты!</source>
        <translation>Wanna earn-hack sites!</translation>
    </message>
    <message>
        <source>У вас 650 долларов :-)</source>
        <translation>You&apos;ve got 650 dollars :-)</translation>
    </message>
    <message>
        <source>Типа привет всем от Bryks Zorvik я</source>
        <translation>Like, hi everybody from Bryks Zorvik me</translation>
    </message>
    <message>
        <source>Пожайлуста выкройте минутку напишите мне PLZ</source>
        <translation>Pleeze spare a minute and write me PLZ</translation>
    </message>
    <message>
        <source>После каждой аси-+1$ :-)</source>
        <translation>After every ICQ note-+1$ :-)</translation>
    </message>
    <message>
        <source>Вам повезло-игра кажеться сохранилась!</source>
        <translation>Lucky you-the game seems to have saved!</translation>
    </message>
    <message>
        <source>Вам повезло-игра кажеться загрузилась!</source>
        <translation>Lucky you-the game seems to have loaded!</translation>
    </message>
    <message>
        <source>Успешно хакнули</source>
        <translation>Hacked it</translation>
    </message>
    <message>
        <source>С покупкой вас</source>
        <translation>Congrats on the purchase</translation>
    </message>
    <message>
        <source>Вы уволились :-(</source>
        <translation>You quit :-(</translation>
    </message>
</context>
<context>
    <name>mail</name>
    <message>
        <source>електронная почта</source>
        <translation>electronic mail</translation>
    </message>
    <message>
        <source>Писем нет</source>
        <translation>No letters</translation>
    </message>
    <message>
        <source>Входящие</source>
        <translation>Inbox</translation>
    </message>
    <message>
        <source>Исходящие</source>
        <translation>Outbox</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>К сожалению для вас нет работы</source>
        <translation>Sorry, no work for you</translation>
    </message>
    <message>
        <source>Привет меня зовут Зорвик Давай дружить</source>
        <translation>Hi my name is Zorvik Let&apos;s be friends</translation>
    </message>
    <message>
        <source>Типа заспамили ваш ящик...</source>
        <translation>Looks like your mailbox got spammed...</translation>
    </message>
    <message>
        <source>У нас всё дорого</source>
        <translation>Everything we&apos;ve got is expensive</translation>
    </message>
</context>
<context>
    <name>create1</name>
    <message>
        <source>отправка почты</source>
        <translation>sending mail</translation>
    </message>
    <message>
        <source>Поиск работы</source>
        <translation>Job search</translation>
    </message>
    <message>
        <source>Знакомства</source>
        <translation>Dating</translation>
    </message>
    <message>
        <source>Рассылка</source>
        <translation>Mailing list</translation>
    </message>
    <message>
        <source>прайс лист</source>
        <translation>price list</translation>
    </message>
    <message>
        <source>Автору</source>
        <translation>To the author</translation>
    </message>
    <message>
        <source>хочу познакомится с кем нибудь </source>
        <translation>wanna get to know somebody </translation>
    </message>
    <message>
        <source>хочу подписаться на рассылку </source>
        <translation>wanna subscribe to the mailing list </translation>
    </message>
    <message>
        <source>Хочу ваш прайс </source>
        <translation>Want your price list </translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>О программе ЗУБРИКС</source>
        <translation>About ZUBRIX</translation>
    </message>
    <message>
        <source>Страничка программы</source>
        <translation>The program&apos;s page</translation>
    </message>
</context>
<context>
    <name>AboutBox</name>
    <message>
        <source>Зубрикс5.0</source>
        <translation>Zubrix5.0</translation>
    </message>
    <message>
        <source>Написать эту игру меня подтолкнула игра «Жужикс»</source>
        <translation>I was pushed to write this game by the game “Zhuzhix”</translation>
    </message>
    <message>
        <source>За что автору огромное спасибо!!!</source>
        <translation>For which huge thanks to its author!!!</translation>
    </message>
    <message>
        <source>мой e-mail </source>
        <translation>my e-mail </translation>
    </message>
    <message>
        <source>мой сайт</source>
        <translation>my site</translation>
    </message>
    <message>
        <source>© 2026 Зубрикс</source>
        <translation>© 2026 Zubrix</translation>
    </message>
</context>
<context>
    <name>thanks</name>
    <message>
        <source>Благодарности</source>
        <translation>Thanks</translation>
    </message>
    <message>
        <source>Огромная благодарность всем тем,кто помогал мне </source>
        <translation>Huge thanks to everybody who helped me </translation>
    </message>
    <message>
        <source>создавать эту игру</source>
        <translation>make this game</translation>
    </message>
    <message>
        <source>А в частности</source>
        <translation>In particular</translation>
    </message>
    <message>
        <source>Брыксу</source>
        <translation>Bryks</translation>
    </message>
    <message>
        <source>Зыке</source>
        <translation>Zyka</translation>
    </message>
    <message>
        <source>Пафнутию Зубриковичу</source>
        <translation>Pafnuty Zubrikovich</translation>
    </message>
    <message>
        <source>и другим</source>
        <translation>and others</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>ad</name>
    <message>
        <source>Реклама</source>
        <translation>Adverts</translation>
    </message>
    <message>
        <source>Уважаемые рекламодатели!В данном разделе игры вы можете публиковать интересующую вас информацию,например о вашей продукции.Информация принимается как в текстовом так и в баннерном виде,так же возможны ссылки на интернет-странички.</source>
        <translation>Dear advertisers! In this part of the game you can publish whatever information you like, for example about your products. We take it as text or as a banner, links to web pages welcome too.</translation>
    </message>
    <message>
        <source>Текстовая строка,длиной до 100 символов                              10$</source>
        <translation>A line of text, up to 100 characters                                10$</translation>
    </message>
    <message>
        <source>Рекламная картинка(баннер) 1шт.                                             20$</source>
        <translation>An advertising picture (banner), 1 pc.                                    20$</translation>
    </message>
    <message>
        <source>Вследствие большой популярности игры в интернет сайтах вашу рекламу увидят тысячи человек.Заказы принимаются по e-mail</source>
        <translation>The game being so popular on web sites, thousands of people will see your ad. Orders are taken by e-mail</translation>
    </message>
</context>
<context>
    <name>mail_author</name>
    <message>
        <source>комментарий к игре</source>
        <translation>comments on the game</translation>
    </message>
    <message>
        <source>Об авторе:</source>
        <translation>About the author:</translation>
    </message>
    <message>
        <source>Автор: Зубрикс Зорвикович</source>
        <translation>Author: Zubrix Zorvikovich</translation>
    </message>
    <message>
        <source>Живу в городе Зубрийске, учусь в 9 &quot;Б&quot; классе</source>
        <translation>I live in Zubriysk, I&apos;m in class 9 &quot;B&quot;</translation>
    </message>
    <message>
        <source>Увлекаюсь  программированием и web-дизайном</source>
        <translation>I&apos;m into  programming and web design</translation>
    </message>
    <message>
        <source>Пишите</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>Написать</source>
        <translation>Write</translation>
    </message>
</context>
<context>
    <name>size</name>
    <message>
        <source>Установка размера</source>
        <translation>Setting the size</translation>
    </message>
    <message>
        <source>ВЫСОТА</source>
        <translation>HEIGHT</translation>
    </message>
    <message>
        <source>ШИРИНА</source>
        <translation>WIDTH</translation>
    </message>
    <message>
        <source>Установить</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>speed</name>
    <message>
        <source>скорость</source>
        <translation>speed</translation>
    </message>
    <message>
        <source>Измените или введите скорость бегущей строки</source>
        <translation>Change or type in the running line&apos;s speed</translation>
    </message>
    <message>
        <source>&lt;Быстрее</source>
        <translation>&lt;Faster</translation>
    </message>
    <message>
        <source>Медленнее&gt;</source>
        <translation>Slower&gt;</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>pause</name>
    <message>
        <source>Пауза</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Нажмите OK для продолжения</source>
        <translation>Press OK to go on with</translation>
    </message>
    <message>
        <source>игры.</source>
        <translation>the game.</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Если вы согласны с этими условиями нажмите OK</source>
        <translation>If you agree to these terms press OK</translation>
    </message>
    <message>
        <source>Пожалуйста введите имя</source>
        <translation>Please enter a name</translation>
    </message>
    <message>
        <source>Здраствуйте Зорвик!Кто бы вы нибыли, но благодаря своему имени вы заработали 100000. </source>
        <translation>Hello Zorvik! Whoever you are, thanks to your name you&apos;ve earned 100000. </translation>
    </message>
    <message>
        <source>Немогу играть музыку</source>
        <translation>Cant play the music</translation>
    </message>
    <message>
        <source>Никакого железа не будет!Посчитайте свой деньги</source>
        <translation>No hardware for you! Go count your money</translation>
    </message>
    <message>
        <source>До свидания!!!!</source>
        <translation>Goodbye!!!!</translation>
    </message>
    <message>
        <source>Поздравляем вы перевалили за 1000</source>
        <translation>Congrats, you&apos;re past 1000</translation>
    </message>
    <message>
        <source>Типа киньте в CD-ROOM 50$ и нажмите OK</source>
        <translation>Like, drop 50$ into the CD-ROOM and press OK</translation>
    </message>
    <message>
        <source>Вы в натуре задолжали банку миллион $ и типа повесились.</source>
        <translation>For real, you owe the bank a million $ and you, like, hanged yourself.</translation>
    </message>
    <message>
        <source>Последнюю версию программы ищите %1</source>
        <translation>Look for the latest version of the program at %1</translation>
    </message>
    <message>
        <source>У вас настроение на нули и вы типа повесились!!!</source>
        <translation>Your mood hit zero and you, like, hanged yourself!!!</translation>
    </message>
    <message>
        <source>Поздравляю вас вы набрали миллион,таким образом вы выигрываете игру!!!Играть дальше?</source>
        <translation>Congrats, you&apos;ve made a million, so you win the game!!! Keep playing?</translation>
    </message>
    <message>
        <source>Зря зря вы вскрывали сейв</source>
        <translation>Bad idea, bad idea, cracking open the save</translation>
    </message>
    <message>
        <source>Окну преданы стандартные рвзмеры</source>
        <translation>The window&apos;s been given the standard size</translation>
    </message>
    <message>
        <source>Граждане!!!Приобретайте компьютеры и винчестеры</source>
        <translation>Citizens!!! Buy computers and hard disks</translation>
    </message>
    <message>
        <source>Откуда столько денег</source>
        <translation>Where&apos;d you get that much money</translation>
    </message>
    <message>
        <source>Нету столько денег</source>
        <translation>Ain&apos;t got that much money</translation>
    </message>
    <message>
        <source>Приобретите модем</source>
        <translation>Get a modem</translation>
    </message>
    <message>
        <source>Вы законнектились на 33,6</source>
        <translation>You&apos;re connected at 33,6</translation>
    </message>
    <message>
        <source>Скачивание файла завершено</source>
        <translation>File download complete</translation>
    </message>
    <message>
        <source>Вас скрутили как Хакера</source>
        <translation>You got busted as a Hacker</translation>
    </message>
    <message>
        <source>Вы успешно заработали 25$!!!</source>
        <translation>You successfully earned 25$!!!</translation>
    </message>
    <message>
        <source>Письмо отправлено</source>
        <translation>Letter sent</translation>
    </message>
    <message>
        <source>Еще раз всем СПАСИБО!!!</source>
        <translation>Once again THANKS to everybody!!!</translation>
    </message>
    <message>
        <source>Не вижу файла help.txt</source>
        <translation>Can&apos;t see the file help.txt</translation>
    </message>
    <message>
        <source>Не могу открыть звуковое устройство.</source>
        <translation>Cannot open the sound device.</translation>
    </message>
    <message>
        <source>Не найден звуковой шрифт для MIDI.</source>
        <translation>No sound font for MIDI found.</translation>
    </message>
    <message>
        <source>Не найден синтезатор MIDI.</source>
        <translation>No MIDI synthesiser found.</translation>
    </message>
    <message>
        <source>Файл не открыт.</source>
        <translation>The file is not open.</translation>
    </message>
    <message>
        <source>Не могу играть файл.</source>
        <translation>Cannot play the file.</translation>
    </message>
    <message>
        <source>Не могу открыть файл %1.</source>
        <translation>Cannot open the file %1.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Сохранение игры</source>
        <translation>Saving the game</translation>
    </message>
    <message>
        <source>Загрузка игры(сейв не вскрывать)</source>
        <translation>Loading the game (don&apos;t crack open the save)</translation>
    </message>
    <message>
        <source>Шрифт</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>&amp;Цвет:</source>
        <translation>&amp;Colour:</translation>
    </message>
    <message>
        <source>Чёрный</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Бордовый</source>
        <translation>Maroon</translation>
    </message>
    <message>
        <source>Зелёный</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Оливковый</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Тёмно-синий</source>
        <translation>Navy</translation>
    </message>
    <message>
        <source>Фиолетовый</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>Сине-зелёный</source>
        <translation>Teal</translation>
    </message>
    <message>
        <source>Серый</source>
        <translation>Gray</translation>
    </message>
    <message>
        <source>Серебристый</source>
        <translation>Silver</translation>
    </message>
    <message>
        <source>Красный</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Салатовый</source>
        <translation>Lime</translation>
    </message>
    <message>
        <source>Жёлтый</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Синий</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Малиновый</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Голубой</source>
        <translation>Aqua</translation>
    </message>
    <message>
        <source>Белый</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Другой</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Папка с файлами</source>
        <translation>File Folder</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Файл «%1»</source>
        <translation>%1 File</translation>
    </message>
    <message>
        <source>%1 КБ</source>
        <translation>%1 KB</translation>
    </message>
</context>
</TS>
